#include "Source/Brackenfold/Data/BFKeyPlanData.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFScopedEvent.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/FluentApi/BFDataObjectChangeSubscriptionRequest.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/Subscriptions/BFSubscriptionKeys.h"

namespace
{
constexpr int32 ReferenceGeometryNoticePriority = 150;
}

UBFKeyPlanData::UBFKeyPlanData()
{
	OnChanged.SetName("UBFKeyPlanData::OnChanged");
	OnKeyPlanChanged.SetName("UBFKeyPlanData::OnKeyPlanChanged");
	OnRecalcSpacesInternal.SetName("UBFKeyPlanData::OnRecalcSpacesInternal");
}

void UBFKeyPlanData::SubscribeToChanges()
{
	UBFDataObjectChangeBroker* Broker = GetChangeBroker();
	if (Broker == nullptr)
	{
		return;
	}
	constexpr uint16 PolylineChanged = 109;
	Broker->Subscribe(this, BFSubscriptionKeys::Make(__FILE__, BFSubscriptionKeys::KeyPlanReferenceGeometry))
		.WithFilter()
		.WithClassFilter<UBFPolyLineData>()
		.WithAttributeFilter(static_cast<uint64>(EBFPolylineAttributes::Reference))
		.OnChangeTypes(PolylineChanged)
		.SetDeferToEventEnd(false)
		.SetCallback(&ThisClass::HandleReferenceGeometryChanged)
		.Done();
}

void UBFKeyPlanData::HandleReferenceGeometryChanged(UBFBaseDataObject* Polyline)
{
	(void)Polyline;
	{
		constexpr const char* NoticeName = "UBFKeyPlanData::SubscribeToChanges::HandleReferenceGeometryChanged::ThisKeyPlan->OnKeyPlanChangedReferenceGeometry";
		FBFScopedEvent Scope(NoticeName, true);
		OnKeyPlanChangedReferenceGeometry.BroadcastOrDefer(NoticeName, ReferenceGeometryNoticePriority, this);
	}
	OnChanged.Broadcast("UBFKeyPlanData::SubscribeToChanges::HandleReferenceGeometryChanged::OnChanged", this);
}

IMPLEMENT_CLASS(UBFKeyPlanData, "/Script/Brackenfold")
{
	Class.Interface<IBFHasSpatialData>();
	Class.Interface<IBFSelectableData>();
	Class.Interface<IBFRestorableData>();
	Class.Interface<IBFSnappableData>();
	Class.Interface<IBFMoveableData>();
	Class.Interface<IBFDeleteableData>();
	Class.Property("Name", &ThisClass::Name, CPF_Edit | CPF_BlueprintVisible);
	Class.Property("Spaces", &ThisClass::Spaces);
	Class.Property("DeckRegions", &ThisClass::DeckRegions);
	Class.Property("UnderlayImageData", &ThisClass::UnderlayImageData);
	Class.Property("CreationTime", &ThisClass::CreationTime);
	Class.Property("KeyplanItems", &ThisClass::KeyplanItems);
}
