// UBFProjectHistoryData: undo and redo by snapshots. Before an edit its handler records an entry;
// undo and redo move entries between the two stacks, whose tops are their last elements. Each
// stack keeps at most 256 entries and drops the oldest. The snapshots are duplicated with the
// history as their outer, so they live exactly as long as an entry holds them.
#pragma once

#include "Platform/Object/Object.h"
#include "Platform/Object/Pointers/SubclassOf.h"
#include "Source/Brackenfold/Data/BFProjectHistoryEntry.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFNamedEvent.h"

#include <string>
#include <vector>

class UBFProjectHistoryData : public UObject
{
	DECLARE_CLASS(UBFProjectHistoryData, UObject)

public:
	static constexpr int32 MaxEntries = 256;

	// Records the state before an edit: a duplicate of the project, or only of the key plan when the
	// top entry already holds a key-plan snapshot. With bClearRedo (a new edit) the project is marked
	// dirty, the redo stack emptied and the history marked changed since its last entry.
	void SaveStateBeforeModification(const std::string& Description, TSubclassOf<UObject> Tool, UBFProjectData* Project,
		UBFKeyPlanData* KeyPlan, bool bClearRedo);
	// Records the state reached since the last entry ("Completed: " and the top description), so that
	// a redo can come back to it; only while the history is marked changed since its last entry.
	bool SaveCompletedState(UBFProjectData* Project);
	bool PopLastHistoryEntry(bool bPushToRedo, FBFProjectHistoryEntry& OutEntry);
	bool PopAndPushRedoStackEntryOntoHistory();
	void Clear();

	bool IsChangedSinceLastEntry() const { return bChangedSinceLastEntry; }
	// Whether an undo has a state to step back to: the newest entry holds the current state once an
	// undo or redo put it there, so one entry alone is enough only while edits followed it. An undo
	// without one would move the current state to the redo stack and restore nothing.
	bool CanUndo() const
	{
		return HistoryStack.size() >= 2 || (HistoryStack.size() == 1 && bChangedSinceLastEntry);
	}

	std::vector<FBFProjectHistoryEntry> HistoryStack;
	std::vector<FBFProjectHistoryEntry> RedoStack;
	TBFNamedEvent<> OnProjectHistoryChanged;

private:
	// Kept apart from the project's bDirty (unsaved changes), which saving clears.
	bool bChangedSinceLastEntry = false;
};
