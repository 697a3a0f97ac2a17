// The building design's change subscriptions: its levels' bindings, area figures, gravity solver,
// structural products and shared-state record follow the changes below it.
#include "Source/Brackenfold/Data/BFBuildingData.h"

#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFScopedEvent.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/FluentApi/BFDataObjectChangeSubscriptionRequest.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/Subscriptions/BFSubscriptionKeys.h"
#include "Source/Brackenfold/Frameworks/Pipelines/BFBuildingAreaPipelineManager.h"

namespace
{
constexpr uint16 LevelsChanged = 13;
constexpr uint16 LevelChangeFlag = 128;
constexpr uint16 ShapeChanged = 109;
}

void UBFBuildingData::SubscribeToChanges()
{
	UBFDataObjectChangeBroker* Broker = GetChangeBroker();
	if (Broker == nullptr)
	{
		return;
	}
	using namespace BFSubscriptionKeys;
	Broker->Subscribe(this, Make(__FILE__, BuildingAreaUpdate))
		.WithFilter()
		.WithClassFilter<UBFLevelData>()
		.OnChangeTypes(LevelsChanged)
		.SetDeferToEventEnd(false)
		.SetCallback(&ThisClass::HandleLevelsChanged)
		.Done();
	Broker->Subscribe(this, Make(__FILE__, BuildingLevelChangeBelow))
		.WithFilter()
		.OnChangeTypes(LevelChangeFlag)
		.SetCallback(&ThisClass::HandleStructuralInputChanged)
		.Done();
	Broker->Subscribe(this, Make(__FILE__, BuildingInterfloorBoundaries))
		.WithFilter()
		.WithAttributeFilter(static_cast<uint64>(EBFPolylineAttributes::InterfloorBoundaryPipelineInput))
		.OnChangeTypes(ShapeChanged)
		.SetDeferToEventEnd(false)
		.SetCallback(&ThisClass::HandleInterfloorBoundaryChanged)
		.Done();
}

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

void UBFBuildingData::HandleInterfloorBoundaryChanged(UBFBaseDataObject* Polyline)
{
	(void)Polyline;
	if (!IsStashed())
	{
		FBFBuildingAreaPipelineManager::Get().QueueBuilding(this, true);
	}
}
