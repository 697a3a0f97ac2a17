// UBFProjectHistoryData: undo and redo by snapshots. Before an edit its handler records an entry;
// undo and redo move entries between the two stacks, whose tops are their last elements. Each
// stack keeps at most 256 entries and drops the oldest. The snapshots are duplicated with the
// history as their outer, so they live exactly as long as an entry holds them. Key-plan snapshots
// share the images of unchanged children (FBFHistoryImages), which the history keeps up to date by
// listening to the project's change broker.
#pragma once

#include "Platform/Object/Object.h"
#include "Platform/Object/Pointers/SubclassOf.h"
#include "Platform/Object/Pointers/WeakObjectPtr.h"
#include "Source/Brackenfold/Data/BFHistoryImages.h"
#include "Source/Brackenfold/Data/BFProjectHistoryEntry.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFNamedEvent.h"

#include <string>
#include <vector>

class UBFBaseDataObject;
class UBFDataObjectChangeBroker;
class UBFKeyPlanData;
class UBFProjectData;

class UBFProjectHistoryData : public UObject
{
	DECLARE_CLASS(UBFProjectHistoryData, UObject)

public:
	static constexpr int32 MaxEntries = 256;

	// Records the state before an edit: with a key plan, a snapshot of it beside those of the key
	// plans the top entry holds (the edit before changed them); without one, or right after a step
	// that holds no key plan, also a duplicate of the project. With bClearRedo (a new edit) the
	// project is marked dirty, the redo stack emptied and the history marked changed since its last
	// entry.
	void SaveStateBeforeModification(
		const std::string& Description, TSubclassOf<UObject> Tool, UBFProjectData* Project, UBFKeyPlanData* KeyPlan, bool bClearRedo);
	// Records the state before an edit of the objects, as a new edit: when each lies inside a child
	// of a key plan (a canvas item, a space, a deck region), snapshots of those key plans, whose
	// images of the objects' children are not trusted again (the edit may change them unreported);
	// else as an edit without a key plan.
	void SaveStateBeforeChanging(
		const std::string& Description, TSubclassOf<UObject> Tool, UBFProjectData* Project, const std::vector<UBFBaseDataObject*>& Objects);
	// Records the state reached since the last entry ("Completed: " and the top description), so that
	// a redo can come back to it; only while the history is marked changed since its last entry.
	// After a key-plan edit (the top entry holds a key-plan snapshot) that state is a snapshot of the
	// same key plan, else a duplicate of the project.
	bool SaveCompletedState(UBFProjectData* Project);
	// Records a popped entry again as it is (its snapshots shared), stamped now, without clearing
	// the redo stack: the newest entry then describes the state an undo or redo shows.
	void RecordAgain(const FBFProjectHistoryEntry& Entry);
	bool PopLastHistoryEntry(bool bPushToRedo, FBFProjectHistoryEntry& OutEntry);
	bool PopAndPushRedoStackEntryOntoHistory();
	void Clear();

	bool IsChangedSinceLastEntry() const { return bChangedSinceLastEntry; }
	// Whether an undo has a state to step back to: the newest entry holds the current state once an
	// undo or redo put it there, so one entry alone is enough only while edits followed it. An undo
	// without one would move the current state to the redo stack and restore nothing.
	bool CanUndo() const { return HistoryStack.size() >= 2 || (HistoryStack.size() == 1 && bChangedSinceLastEntry); }

	FBFHistoryImages& GetImages() { return Images; }

	std::vector<FBFProjectHistoryEntry> HistoryStack;
	std::vector<FBFProjectHistoryEntry> RedoStack;
	TBFNamedEvent<> OnProjectHistoryChanged;

private:
	void Record(const std::string& Description, TSubclassOf<UObject> Tool, UBFProjectData* Project, std::vector<UBFKeyPlanData*> KeyPlans,
		bool bClearRedo);
	// Follows the changes reported in the project, whose unchanged children the snapshots share;
	// without a broker nothing is shared.
	void WatchChangesOf(UBFDataObjectChangeBroker* Broker);
	void HandleChangePublished(UBFBaseDataObject* Object, uint16 Flags);

	FBFHistoryImages Images;
	TWeakObjectPtr<UBFDataObjectChangeBroker> WatchedBroker;
	// Kept apart from the project's bDirty (unsaved changes), which saving clears.
	bool bChangedSinceLastEntry = false;
};
