// UBFProjectEventGroup: the project-wide notices that listeners outside the data model bind once:
// design options or buildings changed, the root of the focus changed. It follows the root of the
// focus chain, watches its canvas and the building placements on it, and reports their changes
// once per frame.
#pragma once

#include "Platform/Framework/Timers/TimerHandle.h"
#include "Platform/Object/Object.h"
#include "Platform/Object/Pointers/ScriptInterface.h"
#include "Platform/Object/Pointers/WeakObjectPtr.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFNamedEvent.h"

class IBFPlaceableData;
class UBFBuildingPlacementData;
class UBFFocusableDataObject;
class UBFProjectData;
class UBFTopLevelDesignOptionData;

class UBFProjectEventGroup : public UObject
{
	DECLARE_CLASS(UBFProjectEventGroup, UObject)

public:
	UBFProjectEventGroup();

	// Binds the group to the focus manager of the data owner's player controller and follows the
	// current root at once; nothing while the data owner has no project.
	void HandleProjectDataChanged(UBFProjectData* NewProject, UBFProjectData* PreviousProject);
	// Binds the group to the canvas of the new root and its building placements, then broadcasts
	// OnRootFocusChanged. Canvases of earlier roots stay bound.
	void HandleRootFocusChanged(UBFFocusableDataObject* NewRoot);
	// Schedules one OnBuildingsChanged and OnDesignOptionsChanged for the next tick; changes until
	// those have run are covered by them.
	void HandlePlaceableChanged(TScriptInterface<IBFPlaceableData> Placeable = nullptr);

	TBFNamedEvent<> OnDesignOptionsChanged;
	TBFNamedEvent<> OnBuildingsChanged;
	TBFNamedEvent<> OnLevelsChanged;
	TBFNamedEvent<> OnRootFocusChanged;
	TBFNamedEvent<> OnKeyplansChanged;

	TWeakObjectPtr<UBFTopLevelDesignOptionData> WatchedDesignOption;

private:
	void WatchPlacement(UBFBuildingPlacementData* Placement);
	void BroadcastPlaceableChanges();

	FTimerHandle PendingNotification;
};
