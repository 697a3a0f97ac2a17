// The key plan's change subscriptions and the item bindings and recalculation requests they lead to.
#include "Source/Brackenfold/Data/BFKeyPlanData.h"

#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFScopedEvent.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/FluentApi/BFDataObjectChangeSubscriptionRequest.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/Subscriptions/BFSubscriptionKeys.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFNonStructuralWallsPipelineManager.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFStructuralFramesPipelineManager.h"

namespace
{
constexpr int32 ReNotificationPriority = 150;
constexpr int32 RecalculationPriority = 50;
constexpr uint16 Added = ToMask(EBFDataObjectChangeFlags::Added);
constexpr uint16 Removed = ToMask(EBFDataObjectChangeFlags::Removed);
constexpr uint16 Asset = ToMask(EBFDataObjectChangeFlags::Asset);
// The masks are compared bit by bit. 109 is 64 + 32 + 8 + 4 + 1.
constexpr uint16 ShapeChanged = 109;
// 365 is 109 + 256, so it has every bit of ShapeChanged and one more.
constexpr uint16 PolylineOutgoing = 365;
// 360 is 365 without the bits 4 and 1, so a deck region change that carries only those has nothing
// in common with this mask.
constexpr uint16 DeckRegionOutgoing = 360;

// One shared bit is enough, also for an attribute made of several. The attributes come as a plain
// integer because the caller may have added extra bits to those of the polyline.
bool HasAttribute(uint64 Attributes, EBFPolylineAttributes Attribute)
{
	return (Attributes & static_cast<uint64>(Attribute)) != 0;
}
}

// Connects broker changes to the handlers below: added children get their bindings, changed inputs
// lead to recalculation requests, and outgoing changes go to the data owner. The first seven
// subscriptions turn off deferring to the event's end; the last two leave that setting alone and
// take priority 0. Without a broker nothing is subscribed.
void UBFKeyPlanData::SubscribeToChanges()
{
	UBFDataObjectChangeBroker* Broker = GetChangeBroker();
	if (Broker == nullptr)
	{
		return;
	}
	using namespace BFSubscriptionKeys;
	Broker->Subscribe(this, Make(__FILE__, KeyPlanPolylineAdded))
		.WithFilter()
		.WithClassFilter<UBFPolyLineData>()
		.OnChangeTypes(Added)
		.SetDeferToEventEnd(false)
		.SetCallback(&ThisClass::BindPolylineEvents)
		.Done();
	Broker->Subscribe(this, Make(__FILE__, KeyPlanDeckRegionAdded))
		.WithFilter()
		.WithClassFilter<UBFDeckRegion>()
		.OnChangeTypes(Added)
		.SetDeferToEventEnd(false)
		.SetCallback(&ThisClass::BindDeckRegionEvents)
		.Done();
	Broker->Subscribe(this, Make(__FILE__, KeyPlanSpaceAdded))
		.WithFilter()
		.WithClassFilter<UBFSpaceData>()
		.OnChangeTypes(Added)
		.SetDeferToEventEnd(false)
		.SetCallback(&ThisClass::HandleSpaceAdded)
		.Done();
	Broker->Subscribe(this, Make(__FILE__, KeyPlanSpaceRemoved))
		.WithFilter()
		.WithClassFilter<UBFSpaceData>()
		.OnChangeTypes(Removed)
		.SetDeferToEventEnd(false)
		.SetCallback(&ThisClass::HandleSpaceRemoved)
		.Done();
	// The filter joins both input masks, so a polyline that feeds only the non-structural walls is
	// covered too. Which pipelines run is decided later, in QueuePipelinesForChangedData.
	Broker->Subscribe(this, Make(__FILE__, KeyPlanPipelineInput))
		.WithFilter()
		.WithClassFilter<UBFPolyLineData>()
		.WithAttributeFilter(static_cast<uint64>(EBFPolylineAttributes::AllPipelineInput) | static_cast<uint64>(EBFPolylineAttributes::NonstructuralWallsPipelineInput))
		.OnChangeTypes(ShapeChanged)
		.SetDeferToEventEnd(false)
		.MergeRepeats()
		.SetCallback(&ThisClass::HandlePipelineInputChanged)
		.Done();
	// No class filter here: the handler takes the base type, and QueuePipelinesForChangedData
	// sorts out by casts what the changed object is.
	Broker->Subscribe(this, Make(__FILE__, KeyPlanAssetChanged))
		.WithFilter()
		.OnChangeTypes(Asset)
		.SetDeferToEventEnd(false)
		.SetCallback(&ThisClass::HandleAssetChanged)
		.Done();
	Broker->Subscribe(this, Make(__FILE__, KeyPlanReferenceGeometry))
		.WithFilter()
		.WithClassFilter<UBFPolyLineData>()
		.WithAttributeFilter(static_cast<uint64>(EBFPolylineAttributes::Reference))
		.OnChangeTypes(ShapeChanged)
		.SetDeferToEventEnd(false)
		.SetCallback(&ThisClass::HandleReferenceGeometryChanged)
		.Done();
	Broker->Subscribe(this, Make(__FILE__, KeyPlanPolylineOutgoing))
		.WithFilter()
		.WithClassFilter<UBFPolyLineData>()
		.OnChangeTypes(PolylineOutgoing)
		.WithPriority(0)
		.SetCallback(&ThisClass::QueuePolylineOutgoingChange)
		.Done();
	Broker->Subscribe(this, Make(__FILE__, KeyPlanDeckRegionOutgoing))
		.WithFilter()
		.WithClassFilter<UBFDeckRegion>()
		.OnChangeTypes(DeckRegionOutgoing)
		.WithPriority(0)
		.SetCallback(&ThisClass::QueueDeckRegionOutgoingChange)
		.Done();
}

// Runs for added polylines and again after a history step, so the old delete handler is removed
// first; otherwise one request would be handled twice. The polyline must not be null.
void UBFKeyPlanData::BindPolylineEvents(UBFPolyLineData* Polyline)
{
	Polyline->BindDataEvents(GetProjectData(false));
	Polyline->OnPolyLineDeleteRequested.RemoveAll(static_cast<const UObject*>(this));
	Polyline->OnPolyLineDeleteRequested.AddUObject(this, &ThisClass::HandlePolyLineDeleteRequested);
}

void UBFKeyPlanData::BindDeckRegionEvents(UBFDeckRegion* DeckRegion)
{
	DeckRegion->BindDataEvents(GetProjectData(false));
	// This delegate holds a single binding, so binding again replaces the old one and needs no
	// removal. The region leaves the list before its deletion starts, so the key plan no longer
	// lists an object that is being deleted.
	DeckRegion->DeletionOverride.BindWeakLambda(this, [this](UObject* Deleted) {
		std::erase(DeckRegions, Deleted);
		if (IBFDeleteableData* Deleteable = Cast<IBFDeleteableData>(Deleted))
		{
			Deleteable->StartDeletion(Deleted);
		}
	});
}

void UBFKeyPlanData::BindSpaceEvents(UBFSpaceData* Space)
{
	Space->BindDataEvents(GetProjectData(false));
	Space->OnSpaceTypeChanged.RemoveAll(static_cast<const UObject*>(this));
	// The lambda is tied to this key plan: it does not run once the key plan is gone, and the
	// RemoveAll above finds it by the same object.
	Space->OnSpaceTypeChanged.AddWeakLambda(this, [this]() { QueueKeyPlanChanged(); });
	Space->DeletionOverride.BindWeakLambda(this, [this](UObject* Deleted) {
		UBFSpaceData* DeletedSpace = Cast<UBFSpaceData>(Deleted);
		if (DeletedSpace == nullptr)
		{
			return;
		}
		// The space leaves the list before the notice goes out, so listeners that read Spaces no
		// longer find it.
		std::erase(Spaces, DeletedSpace);
		QueueKeyPlanChanged();
		if (UBFDataOwner* Owner = GetDataOwner())
		{
			FBFCrdtChangePath Path = GetChangePath();
			// Extends the key plan's path by the list and the space's id, so the queued change
			// names this one space and not the whole key plan. It is built before the deletion
			// starts, while the id can still be read from the space.
			Path.AddKeyAndId("spaces", DeletedSpace->GetObjectId(), {}, {});
			Owner->QueueOutgoingChange(std::move(Path));
		}
		DeletedSpace->StartDeletion(DeletedSpace);
	});
}

void UBFKeyPlanData::HandleSpaceAdded(UBFSpaceData* Space)
{
	// Bound before the notice, so a listener meets a space whose deletion already goes through
	// this key plan.
	BindSpaceEvents(Space);
	QueueKeyPlanChanged();
}

void UBFKeyPlanData::HandleSpaceRemoved(UBFSpaceData* Space)
{
	(void)Space;
	QueueKeyPlanChanged();
}

void UBFKeyPlanData::HandlePolyLineDeleteRequested(UBFPolyLineData* Polyline)
{
	// The key plan deletes only what it holds.
	if (Polyline == nullptr || !Polyline->IsIn(this))
	{
		return;
	}
	// The scope lasts to the end of the method and so spans both the deletion mark and the
	// recalculation requests.
	FBFChangeBrokerBatchScope Batch(GetChangeBroker());
	Polyline->MarkForDeletion();
	QueuePipelinesForChangedData(Polyline, 0, false);
}

void UBFKeyPlanData::HandlePipelineInputChanged(UBFPolyLineData* Polyline)
{
	QueuePipelinesForChangedData(Polyline, 0, false);
}

void UBFKeyPlanData::HandleAssetChanged(UBFBaseDataObject* Changed)
{
	// For a polyline this asks for all four pipelines whatever its own attributes: the extra bit
	// brings in the spaces, and the force flag the frames, deck regions and walls.
	QueuePipelinesForChangedData(Changed, static_cast<uint64>(EBFPolylineAttributes::SpacePipelineInput), true);
}

void UBFKeyPlanData::QueuePolylineOutgoingChange(UBFPolyLineData* Polyline)
{
	if (UBFDataOwner* Owner = Polyline->GetDataOwner())
	{
		Polyline->QueueOutgoingChangeTo(*Owner);
	}
}

void UBFKeyPlanData::QueueDeckRegionOutgoingChange(UBFDeckRegion* DeckRegion)
{
	if (UBFDataOwner* Owner = DeckRegion->GetDataOwner())
	{
		Owner->QueueOutgoingChange(DeckRegion->GetChangePath());
	}
}

void UBFKeyPlanData::HandleReferenceGeometryChanged(UBFBaseDataObject* Polyline)
{
	(void)Polyline;
	{
		constexpr const char* NoticeName = "UBFKeyPlanData::SubscribeToChanges::HandleReferenceGeometryChanged::ThisKeyPlan->OnKeyPlanChangedReferenceGeometry";
		// The inner block closes this scope before the one for OnChanged opens, so the two notices
		// are not nested.
		FBFScopedEvent Scope(NoticeName, true);
		OnKeyPlanChangedReferenceGeometry.BroadcastOrDefer(NoticeName, ReNotificationPriority, this);
	}
	// OnChanged keeps the trace name it has.
	FBFScopedEvent Scope("UBFKeyPlanData::SubscribeToChanges::HandleReferenceGeometryChanged::OnChanged");
	OnChanged.GetDelegate().Broadcast(this);
}

// Sends two notices in order: OnKeyPlanChanged, at once or deferred, then OnChanged.
void UBFKeyPlanData::QueueKeyPlanChanged()
{
	{
		constexpr const char* NoticeName = "UBFKeyPlanData::QueueKeyPlanChanged::OnKeyPlanChanged";
		FBFScopedEvent Scope(NoticeName, true);
		OnKeyPlanChanged.BroadcastOrDefer(NoticeName, ReNotificationPriority, this);
	}
	OnChanged.Broadcast("UBFKeyPlanData::QueueKeyPlanChanged::OnChanged", this);
}

void UBFKeyPlanData::RequestRecalculation(TBFNamedEvent<bool>& Event, std::string_view TraceName)
{
	// The false reaches the handler as bSkipPrune, which RunPipeline turns into true for
	// GetOrCreatePipeline.
	Event.JoinAndBroadcastOrDefer(TraceName, RecalculationPriority, false);
}

void UBFKeyPlanData::QueuePipelinesForChangedData(UBFBaseDataObject* Changed, uint64 ExtraAttributes, bool bForce)
{
	if (const UBFPolyLineData* Polyline = Cast<UBFPolyLineData>(Changed))
	{
		// The extra bits count for this decision only; the polyline's own attributes stay as they
		// are.
		const uint64 Attributes = static_cast<uint64>(Polyline->GetAttributes()) | ExtraAttributes;
		// The force flag has no say here; a caller that wants the spaces regardless passes their
		// bit in ExtraAttributes, as HandleAssetChanged does.
		if (HasAttribute(Attributes, EBFPolylineAttributes::SpacePipelineInput))
		{
			RequestRecalculation(OnRecalcSpacesInternal, "UBFKeyPlanData::QueuePipelinesForChangedData::OnRecalcSpacesInternal");
		}
		if (bForce || HasAttribute(Attributes, EBFPolylineAttributes::StructuralFramePipelineInput))
		{
			if (bForce)
			{
				// The published state is cleared before the request, because the request may run
				// the pipeline at once.
				FBFStructuralFramesPipelineManager::Get().GetOrCreatePipeline(this, true)->ClearResultsPublished();
			}
			RequestRecalculation(OnRecalcStructuralFramesInternal, "UBFKeyPlanData::QueuePipelinesForChangedData::OnRecalcStructuralFramesInternal");
			// Input to the frames also renews the deck regions, even if the polyline lacks the
			// deck region attribute.
			RequestRecalculation(OnRecalcDeckRegionsInternal, "UBFKeyPlanData::QueuePipelinesForChangedData::OnRecalcDeckRegionsInternal");
		}
		if (bForce || HasAttribute(Attributes, EBFPolylineAttributes::NonstructuralWallsPipelineInput))
		{
			if (bForce)
			{
				FBFNonStructuralWallsPipelineManager::Get().GetOrCreatePipeline(this, true)->ClearResultsPublished();
			}
			RequestRecalculation(OnRecalcNonStructuralWallsInternal, "UBFKeyPlanData::QueuePipelinesForChangedData::OnRecalcNonStructuralWallsInternal");
		}
		if (HasAttribute(Attributes, EBFPolylineAttributes::DeckRegionPipelineInput))
		{
			RequestRecalculation(OnRecalcDeckRegionsInternal, "UBFKeyPlanData::QueuePipelinesForChangedData::OnRecalcDeckRegionsInternal");
		}
	}
	else if (Cast<UBFDeckRegion>(Changed) != nullptr)
	{
		// A deck region asks for its own pipeline only, and the extra bits and force flag do not
		// matter. Other objects, such as spaces, request nothing.
		RequestRecalculation(OnRecalcDeckRegionsInternal, "UBFKeyPlanData::QueuePipelinesForChangedData::OnRecalcDeckRegionsInternal");
	}
}
