// The site's change subscription: a change of one of its polylines queues the site's record as an
// outgoing change of its data owner.
#include "Source/Brackenfold/Data/BFSiteData.h"

#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/FluentApi/BFDataObjectChangeSubscriptionRequest.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/Subscriptions/BFSubscriptionKeys.h"

void UBFSiteData::SubscribeToChanges()
{
	UBFDataObjectChangeBroker* Broker = GetChangeBroker();
	if (Broker == nullptr)
	{
		return;
	}
	constexpr uint16 PolylineChanged = 104;
	Broker->Subscribe(this, BFSubscriptionKeys::Make(__FILE__, BFSubscriptionKeys::SiteOutgoing))
		.WithFilter()
		.WithClassFilter<UBFPolyLineData>()
		.OnChangeTypes(PolylineChanged)
		.SetDeferToEventEnd(false)
		.SetCallback(&ThisClass::HandlePolylineChanged)
		.Done();
}

void UBFSiteData::HandlePolylineChanged(UBFBaseDataObject* Polyline)
{
	(void)Polyline;
	if (UBFDataOwner* Owner = GetDataOwner())
	{
		Owner->QueueOutgoingChange(GetChangePath());
	}
}
