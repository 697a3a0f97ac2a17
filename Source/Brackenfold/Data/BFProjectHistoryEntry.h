// FBFProjectHistoryEntry: one undo step: what the edit was, the tool that made it, when, and a
// duplicate of the whole project or snapshots of key plans as they were before (or both). The key
// plans are those the edit after the entry changes and those the edit before it changed, so that
// both an undo and a redo to the entry find what they put back.
#pragma once

#include "Platform/Core/Guid.h"
#include "Platform/Core/Time/DateTime.h"
#include "Platform/Object/ObjectMacros.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Platform/Object/Pointers/SubclassOf.h"

#include <string>
#include <vector>

class UBFBaseDataObject;
class UBFKeyPlanSnapshot;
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
	// The key plan of the edit; the further key plans follow it.
	TObjectPtr<UBFKeyPlanSnapshot> EntryKeyplanData;
	std::vector<TObjectPtr<UBFKeyPlanSnapshot>> FurtherKeyPlans;

	// Every key-plan snapshot of the entry, the edit's first.
	std::vector<UBFKeyPlanSnapshot*> KeyPlanSnapshots() const;
	// Puts each key-plan snapshot into the project's live key plan of its GUID in place: only the
	// children that differ from the snapshot are replaced, added or deleted (the levels keep the key
	// plan). The selection is kept by ids, and the project counts as changed (an undo is a change of
	// its own). Reports and skips a snapshot without a live key plan of a building.
	void RestoreKeyPlan(UBFProjectData* Project) const;
	// The first data object nested in the project snapshot (else the key-plan snapshot) with the
	// GUID; null when none has it.
	UBFBaseDataObject* FindObjectByGuid(const FGuid& Guid) const;
};
