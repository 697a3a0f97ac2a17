// The building design's change subscriptions: its levels' bindings, area figures, gravity solver,
// structural products and shared-state record follow the changes below it.
#include "Source/Brackenfold/Data/BFBuildingData.h"

#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityManager.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFScopedEvent.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/FluentApi/BFDataObjectChangeSubscriptionRequest.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/Subscriptions/BFSubscriptionKeys.h"
#include "Source/Brackenfold/Frameworks/Localhub/BFLocalhubUpdateQueue.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFBuildingAreaPipelineManager.h"

namespace
{
// These values are bit masks for OnChangeTypes: 13 is 8+4+1, 96 is 64+32 and 109 is 64+32+8+4+1.
// So ShapeChanged covers every bit of LevelsChanged and GeometryChanged, while 128 shares no bit
// with the other three.
constexpr uint16 LevelsChanged = 13;
constexpr uint16 LevelChangeFlag = 128;
constexpr uint16 ShapeChanged = 109;
constexpr uint16 GeometryChanged = 96;
}

// Each request carries its own key under this file's name. Without a change broker nothing is
// subscribed, and the building then follows no changes through here.
void UBFBuildingData::SubscribeToChanges()
{
	UBFDataObjectChangeBroker* Broker = GetChangeBroker();
	if (Broker == nullptr)
	{
		return;
	}
	using namespace BFSubscriptionKeys;
	// SetDeferToEventEnd(false) marks the three requests that are not to wait for the end of the
	// event: binding a level, the level changes and the interfloor boundaries. The others keep the
	// broker's default.
	Broker->Subscribe(this, Make(__FILE__, BuildingLevelAdded))
		.WithFilter()
		.WithClassFilter<UBFLevelData>()
		.OnChangeTypes(EBFDataObjectChangeFlags::Added)
		.SetDeferToEventEnd(false)
		.SetCallback(&ThisClass::BindLevel)
		.Done();
	Broker->Subscribe(this, Make(__FILE__, BuildingAreaUpdate))
		.WithFilter()
		.WithClassFilter<UBFLevelData>()
		.OnChangeTypes(LevelsChanged)
		.SetDeferToEventEnd(false)
		.SetCallback(&ThisClass::HandleLevelsChanged)
		.Done();
	Broker->Subscribe(this, Make(__FILE__, BuildingKeyPlanLevelChanged))
		.WithFilter()
		.WithClassFilter<UBFKeyPlanData>()
		.OnChangeTypes(LevelChangeFlag)
		.SetCallback(&ThisClass::HandleGravityInputChanged)
		.Done();
	// Levels already have a request with mask 13 for the area work; this one, with the wider mask
	// 109, feeds only the gravity solver.
	Broker->Subscribe(this, Make(__FILE__, BuildingLevelsChanged))
		.WithChildOfFilter()
		.WithClassFilter<UBFLevelData>()
		.OnChangeTypes(ShapeChanged)
		.SetCallback(&ThisClass::HandleGravityInputChanged)
		.Done();
	Broker->Subscribe(this, Make(__FILE__, BuildingLevelChangeBelow))
		.WithFilter()
		.OnChangeTypes(LevelChangeFlag)
		.SetCallback(&ThisClass::HandleStructuralInputChanged)
		.Done();
	Broker->Subscribe(this, Make(__FILE__, BuildingDeckRegionAsset))
		.WithFilter()
		.WithClassFilter<UBFDeckRegion>()
		.OnChangeTypes(EBFDataObjectChangeFlags::Asset)
		.SetCallback(&ThisClass::HandleStructuralInputChanged)
		.Done();
	Broker->Subscribe(this, Make(__FILE__, BuildingDeckRegionGeometry))
		.WithFilter()
		.WithClassFilter<UBFDeckRegion>()
		.OnChangeTypes(GeometryChanged)
		.SetCallback(&ThisClass::HandleStructuralInputChanged)
		.Done();
	Broker->Subscribe(this, Make(__FILE__, BuildingChildrenChanged))
		.WithObjectFilter(this)
		.OnChangeTypes(EBFDataObjectChangeFlags::ChildrenChanged)
		.SetCallback(&ThisClass::HandleOwnChildrenChanged)
		.Done();
	Broker->Subscribe(this, Make(__FILE__, BuildingInterfloorBoundaries))
		.WithFilter()
		.WithAttributeFilter(static_cast<uint64>(EBFPolylineAttributes::InterfloorBoundaryPipelineInput))
		.OnChangeTypes(ShapeChanged)
		.SetDeferToEventEnd(false)
		.SetCallback(&ThisClass::HandleInterfloorBoundaryChanged)
		.Done();
}

// Listeners are told before any work is queued. A placement bound to the area event passes it on
// as a change of its own.
void UBFBuildingData::HandleLevelsChanged(UBFBaseDataObject* Level)
{
	(void)Level;
	OnBuildingAreaChanged.Broadcast("UBFBuildingData::SubscribeToChanges::HandleLevelsChanged::ThisBuilding->OnBuildingAreaChanged", this);
	{
		// OnChanged keeps the trace name it has.
		FBFScopedEvent Scope("UBFBuildingData::SubscribeToChanges::HandleLevelsChanged::OnChanged");
		OnChanged.GetDelegate().Broadcast(this);
	}
	QueueStructuralProductsPipeline();
	// A stashed building has given up its levels, so there is nothing to measure and no area run
	// is queued; the events and the shared-state update go ahead regardless.
	if (!IsStashed())
	{
		FBFBuildingAreaPipelineManager::Get().QueueBuilding(this, true);
	}
	UpdateSharedState();
}

void UBFBuildingData::HandleStructuralInputChanged(UBFBaseDataObject* Changed)
{
	(void)Changed;
	QueueStructuralProductsPipeline();
}

// Nothing is solved here: the building is only queued for invalidation, which is why key plan
// changes and level changes can share this handler.
void UBFBuildingData::HandleGravityInputChanged(UBFBaseDataObject* Changed)
{
	(void)Changed;
	FBFLocalhubUpdateQueue::Get().EnqueueGravitySolverInvalidation(this);
}

// Unlike a level change, a change in the building's own children queues no area run from here; it
// does give the visibility notice, as what can be shown may differ now.
void UBFBuildingData::HandleOwnChildrenChanged(UBFBaseDataObject* Changed)
{
	(void)Changed;
	FBFVisibilityManager::NotifyVisibilityPossiblyChanged();
	QueueStructuralProductsPipeline();
	UpdateSharedState();
}

// The polyline is not looked at: a matching boundary change queues the whole building again, under
// the same stash rule as a level change.
void UBFBuildingData::HandleInterfloorBoundaryChanged(UBFBaseDataObject* Polyline)
{
	(void)Polyline;
	if (!IsStashed())
	{
		FBFBuildingAreaPipelineManager::Get().QueueBuilding(this, true);
	}
}
