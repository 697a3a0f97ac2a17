// FBFProjectHistoryEntry: one undo step: what the edit was, the tool that made it, when, and a
// duplicate of the whole project or of one key plan as it was before.
#pragma once

#include "Platform/Core/Guid.h"
#include "Platform/Core/Time/DateTime.h"
#include "Platform/Object/ObjectMacros.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Platform/Object/Pointers/SubclassOf.h"

#include <string>

class UBFBaseDataObject;
class UBFKeyPlanData;
class UBFProjectData;
class UObject;

struct FBFProjectHistoryEntry
{
	DECLARE_STRUCT(FBFProjectHistoryEntry)

	std::string Description;
	// The tool class that made the edit, or none.
	TSubclassOf<UObject> Tool;
	FDateTime Timestamp;
	TObjectPtr<UBFProjectData> EntryProjectData;
	TObjectPtr<UBFKeyPlanData> EntryKeyplanData;

	// Swaps the project's live key plan with the snapshot's id for a copy of the snapshot: the
	// building's levels that used it use the copy, the selection is kept, and the project counts as
	// changed (an undo is a change of its own). Reports and does nothing without a live key plan of a
	// building.
	void RestoreKeyPlan(UBFProjectData* Project) const;
	// The first data object nested in the project snapshot with the GUID; null when none has it.
	UBFBaseDataObject* FindObjectByGuid(const FGuid& Guid) const;
};
