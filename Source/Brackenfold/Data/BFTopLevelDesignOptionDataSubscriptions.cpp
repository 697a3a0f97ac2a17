// The design option's change subscription: changes below it mark its spatial cache for a rebuild,
// which runs when the cache is next asked for.
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"

#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/FluentApi/BFDataObjectChangeSubscriptionRequest.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/Subscriptions/BFSubscriptionKeys.h"

void UBFTopLevelDesignOptionData::SubscribeToChanges()
{
	UBFDataObjectChangeBroker* Broker = GetChangeBroker();
	if (Broker == nullptr)
	{
		return;
	}
	constexpr uint16 DescendantsChanged = 109;
	Broker->Subscribe(this, BFSubscriptionKeys::Make(__FILE__, BFSubscriptionKeys::DesignOptionSpatialCache))
		.WithFilter()
		.OnChangeTypes(DescendantsChanged)
		// Only the mark matters, not which object changed: a move of many objects marks it once.
		.HearOncePerAction()
		.SetCallback(&ThisClass::HandleDescendantsChanged)
		.Done();
}

void UBFTopLevelDesignOptionData::HandleDescendantsChanged(UBFBaseDataObject* Changed)
{
	(void)Changed;
	MarkSpatialCacheForRebuild();
}
