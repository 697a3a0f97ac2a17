// The project's change subscriptions and what they keep consistent: deletion of design options
// and space types through the project, the polyline priority check, and the building designs that
// lose their last placement.
#include "Source/Brackenfold/Data/BFProjectData.h"

#include "Platform/Framework/Timers/TimerManager.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Framework/World/World.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFSpaceTypeData.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/FluentApi/BFDataObjectChangeSubscriptionRequest.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/Subscriptions/BFSubscriptionKeys.h"
#include "Source/Brackenfold/Utils/BFWorldAccess.h"
#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

#include <algorithm>
#include <unordered_set>

// Connects the project to its change broker; without one, nothing is subscribed. The handlers for
// added design options and space types are asked for without deferral, because they install the
// deletion override and that has to be in place before later code in the same event can ask for a
// deletion. The other subscriptions leave the deferral at its default.
void UBFProjectData::SubscribeToChanges()
{
	UBFDataObjectChangeBroker* Broker = GetChangeBroker();
	if (Broker == nullptr)
	{
		return;
	}
	using namespace BFSubscriptionKeys;
	constexpr uint16 Added = ToMask(EBFDataObjectChangeFlags::Added);
	constexpr uint16 Removed = ToMask(EBFDataObjectChangeFlags::Removed);
	Broker->Subscribe(this, Make(__FILE__, ProjectDesignOptionAdded))
		.WithFilter()
		.WithClassFilter<UBFTopLevelDesignOptionData>()
		.OnChangeTypes(Added)
		.SetDeferToEventEnd(false)
		.SetCallback(&ThisClass::HandleDesignOptionAdded)
		.Done();
	Broker->Subscribe(this, Make(__FILE__, ProjectSpaceTypeAdded))
		.WithFilter()
		.WithClassFilter<UBFSpaceTypeData>()
		.OnChangeTypes(Added)
		.SetDeferToEventEnd(false)
		.SetCallback(&ThisClass::HandleSpaceTypeAdded)
		.Done();
	// The flag is read once, here. Switching it later has no effect on a project that is already
	// subscribed.
	if (FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::DefensivePolylinePriorityChecks))
	{
		Broker->Subscribe(this, Make(__FILE__, ProjectPolylineAdded))
			.WithFilter()
			.WithClassFilter<UBFPolyLineData>()
			.OnChangeTypes(Added)
			.SetCallback(&ThisClass::HandlePolylineAdded)
			.Done();
	}
	Broker->Subscribe(this, Make(__FILE__, ProjectPlacementRemoved))
		.WithFilter()
		.WithClassFilter<UBFBuildingPlacementData>()
		.OnChangeTypes(Removed)
		.SetCallback(&ThisClass::HandleBuildingReferencesRemoved)
		.Done();
	// Removing an option takes all its placements out of the count in
	// DeleteUnplacedBuildingDesigns, so it shares the handler of a removed placement.
	Broker->Subscribe(this, Make(__FILE__, ProjectDesignOptionRemoved))
		.WithFilter()
		.WithClassFilter<UBFTopLevelDesignOptionData>()
		.OnChangeTypes(Removed)
		.SetCallback(&ThisClass::HandleBuildingReferencesRemoved)
		.Done();
	// No class filter: errors can have any data object as their source.
	Broker->Subscribe(this, Make(__FILE__, ProjectObjectRemoved))
		.WithFilter()
		.OnChangeTypes(Removed)
		.SetCallback(&ThisClass::HandleObjectRemoved)
		.Done();
}

void UBFProjectData::HandleObjectRemoved(UBFBaseDataObject* Removed)
{
	if (Removed != nullptr && AppState != nullptr)
	{
		AppState->ErrorList.RemoveSourceErrors(Removed->GetObjectId());
	}
}

// From here on a request to delete the option arrives at HandleDesignOptionDeleteRequested, which
// can take it out of the project's list first.
void UBFProjectData::HandleDesignOptionAdded(UBFTopLevelDesignOptionData* DesignOption)
{
	DesignOption->DeletionOverride.BindUObject(this, &ThisClass::HandleDesignOptionDeleteRequested);
}

void UBFProjectData::HandleDesignOptionDeleteRequested(UObject* Object)
{
	UBFTopLevelDesignOptionData* DesignOption = Cast<UBFTopLevelDesignOptionData>(Object);
	if (DesignOption == nullptr)
	{
		return;
	}
	// The order matters: the option leaves the list before the focus manager is asked for a root
	// in this project, so the list it finds no longer offers the option. The deletion itself
	// starts only after the focus has been dealt with.
	std::erase(DesignOptions, DesignOption);
	if (UBFFocusManager* FocusManager = BFWorldAccess::GetFocusManagerOrNull(this))
	{
		FocusManager->EnsureRootInProject(this, DesignOption);
	}
	DesignOption->StartDeletion(DesignOption);
}

// The same detour as for design options, so that the library's list is cleaned before the space
// type goes.
void UBFProjectData::HandleSpaceTypeAdded(UBFSpaceTypeData* SpaceType)
{
	SpaceType->DeletionOverride.BindUObject(this, &ThisClass::HandleSpaceTypeDeleteRequested);
}

void UBFProjectData::HandleSpaceTypeDeleteRequested(UObject* Object)
{
	UBFSpaceTypeData* SpaceType = Cast<UBFSpaceTypeData>(Object);
	if (SpaceType == nullptr)
	{
		return;
	}
	// A project without a library has no list to clean, but the space type is still deleted.
	if (Library != nullptr)
	{
		std::erase(Library->ProjectSpaceTypes, SpaceType);
	}
	SpaceType->StartDeletion(SpaceType);
}

void UBFProjectData::HandlePolylineAdded(UBFPolyLineData* Polyline)
{
	const uint64 DoNotSerialize = static_cast<uint64>(EBFPolylineAttributes::DoNotSerialize);
	// The attributes are a bit mask, so this one bit is tested whatever others are set. Polylines
	// carrying it do not request a priority check.
	if ((static_cast<uint64>(Polyline->GetAttributes()) & DoNotSerialize) != 0)
	{
		return;
	}
	bPriorityCheckPending = true;
	// Without a world the check stays pending until the next request that has one.
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().SetTimerForNextTick(this, &ThisClass::CheckPolylinePriorities);
	}
}

// Which object went away does not matter: the placements are counted afresh from the options that
// remain.
void UBFProjectData::HandleBuildingReferencesRemoved(UBFBaseDataObject* Removed)
{
	(void)Removed;
	DeleteUnplacedBuildingDesigns();
}

// Deletes the project's buildings that no listed design option places any more. With a building
// placed in options A and B, removing A's placement keeps it, because B's canvas still puts it
// into the set; once B's placement goes too, the next call deletes it. Options without a canvas
// and placements without a building add nothing to the set.
void UBFProjectData::DeleteUnplacedBuildingDesigns()
{
	std::unordered_set<const UBFBuildingData*> Placed;
	for (const UBFTopLevelDesignOptionData* Option : DesignOptions)
	{
		if (Option == nullptr || Option->Canvas == nullptr)
		{
			continue;
		}
		for (const TScriptInterface<IBFPlaceableData>& Item : Option->Canvas->GetPlacedObjects())
		{
			const UBFBuildingPlacementData* Placement = Cast<UBFBuildingPlacementData>(Item.GetObject());
			if (Placement != nullptr && Placement->BuildingDesign != nullptr)
			{
				Placed.insert(Placement->BuildingDesign.Get());
			}
		}
	}
	// Membership decides, not the count alone: a placement may refer to a building that the project
	// no longer lists, which must not spare an unplaced one.
	std::vector<UBFBuildingData*> Unplaced;
	// Collected first and deleted later, since erasing from BuildingDesigns inside this loop would
	// invalidate its iterators.
	for (UBFBuildingData* Building : BuildingDesigns)
	{
		if (Building != nullptr && !Placed.contains(Building))
		{
			Unplaced.push_back(Building);
		}
	}
	// Returning before the batch scope keeps the common case, where every building is still
	// placed, from opening a batch at all.
	if (Unplaced.empty())
	{
		return;
	}
	// One batch spans all the deletions together with their removal from the list.
	FBFChangeBrokerBatchScope Batch(GetChangeBroker());
	for (UBFBuildingData* Building : Unplaced)
	{
		Building->MarkForDeletion();
		std::erase(BuildingDesigns, Building);
	}
}
