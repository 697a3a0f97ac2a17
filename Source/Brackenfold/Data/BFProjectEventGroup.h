// UBFProjectEventGroup: the project-wide notices that listeners outside the data model bind once:
// design options or buildings changed, the root of the focus changed. It watches the canvas of the
// root design option and reports the changes of its placements once per frame.
#pragma once

#include "Platform/Framework/Timers/TimerHandle.h"
#include "Platform/Object/Object.h"
#include "Platform/Object/Pointers/WeakObjectPtr.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFNamedEvent.h"

class UBFTopLevelDesignOptionData;

class UBFProjectEventGroup : public UObject
{
	DECLARE_CLASS(UBFProjectEventGroup, UObject)

public:
	UBFProjectEventGroup();

	// Rebinds the group to the canvas of the new root, then broadcasts OnRootFocusChanged.
	void HandleRootFocusChanged(UBFTopLevelDesignOptionData* NewRoot);
	// Schedules one OnBuildingsChanged and OnDesignOptionsChanged for the next tick.
	void HandlePlaceableChanged();

	TBFNamedEvent<> OnDesignOptionsChanged;
	TBFNamedEvent<> OnBuildingsChanged;
	TBFNamedEvent<> OnLevelsChanged;
	TBFNamedEvent<> OnRootFocusChanged;
	TBFNamedEvent<> OnKeyplansChanged;

	TWeakObjectPtr<UBFTopLevelDesignOptionData> WatchedDesignOption;

private:
	void BroadcastPlaceableChanges();

	FTimerHandle PendingNotification;
};
