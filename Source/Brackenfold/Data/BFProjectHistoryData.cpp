/*
 * Keeps the undo and redo stacks, whose entries hold a copy of the project, snapshots of key
 * plans, or both. The SaveState methods work out which key plans a step concerns and leave the
 * rest to Record, which captures them through Images and pushes the entry. Images is told of
 * changes by the watched broker and is cleared whenever some may have gone unreported. The pop
 * methods only move entries between the stacks or hand them out; they do not touch the project.
 */
#include "Source/Brackenfold/Data/BFProjectHistoryData.h"

#include "Platform/Object/ObjectDuplication.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFKeyPlanHolding.h"
#include "Source/Brackenfold/Data/BFKeyPlanSnapshot.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"

#include <algorithm>

namespace
{
	// The oldest entry is at the front and makes room. With a cap of 3, pushing 4 onto 1, 2, 3
	// leaves 2, 3, 4.
	void PushCapped(std::vector<FBFProjectHistoryEntry>& Stack, FBFProjectHistoryEntry Entry)
	{
		if (static_cast<int32>(Stack.size()) >= UBFProjectHistoryData::MaxEntries)
		{
			Stack.erase(Stack.begin());
		}
		Stack.push_back(std::move(Entry));
	}

	// The stored copy is unbound so that it does not go on reacting to data events like the live
	// object.
	template <typename T> T* DuplicateUnbound(const T* Source, UObject* Outer)
	{
		T* Copy = DuplicateObject<T>(Source, Outer);
		if (Copy != nullptr)
		{
			Copy->UnbindDataEvents();
		}
		return Copy;
	}
}

// Without a key plan the list stays empty, which makes Record copy the whole project.
void UBFProjectHistoryData::SaveStateBeforeModification(
	const std::string& Description, TSubclassOf<UObject> Tool, UBFProjectData* Project, UBFKeyPlanData* KeyPlan, bool bClearRedo)
{
	std::vector<UBFKeyPlanData*> KeyPlans;
	if (KeyPlan != nullptr)
	{
		KeyPlans.push_back(KeyPlan);
	}
	Record(Description, Tool, Project, std::move(KeyPlans), bClearRedo);
}

// Narrows the step to key plans when every object lies in one. Objects in K1, K1 and K2 give the
// list K1, K2; a single object outside any key plan empties the list, and the step becomes a copy
// of the project.
void UBFProjectHistoryData::SaveStateBeforeChanging(
	const std::string& Description, TSubclassOf<UObject> Tool, UBFProjectData* Project, const std::vector<UBFBaseDataObject*>& Objects)
{
	std::vector<UBFKeyPlanData*> KeyPlans;
	for (const UBFBaseDataObject* Object : Objects)
	{
		UBFKeyPlanData* KeyPlan = BFKeyPlanHolding(Object);
		if (KeyPlan == nullptr)
		{
			KeyPlans.clear();
			break;
		}
		if (std::find(KeyPlans.begin(), KeyPlans.end(), KeyPlan) == KeyPlans.end())
		{
			KeyPlans.push_back(KeyPlan);
		}
	}
	// Must be read before the list is moved into Record.
	const bool bKeyPlanStep = !KeyPlans.empty();
	Record(Description, Tool, Project, std::move(KeyPlans), /*bClearRedo=*/true);
	if (bKeyPlanStep)
	{
		// Only after Record, whose snapshots show the state before the edit. Noting the objects
		// now means that the next capture counts them as changed even if the edit publishes
		// nothing.
		for (const UBFBaseDataObject* Object : Objects)
		{
			Images.NoteChanged(Object);
		}
	}
}

void UBFProjectHistoryData::Record(
	const std::string& Description, TSubclassOf<UObject> Tool, UBFProjectData* Project, std::vector<UBFKeyPlanData*> KeyPlans, bool bClearRedo)
{
	if (Project == nullptr && KeyPlans.empty())
	{
		return;
	}
	const FBFProjectHistoryEntry* Top = HistoryStack.empty() ? nullptr : &HistoryStack.back();
	// After an edit that may have changed anything, only a copy of the project brings a redo back.
	const bool bAfterProjectStep = Top != nullptr && Top->EntryKeyplanData == nullptr;
	// A key plan step that follows a project step therefore stores both the project copy and its
	// snapshots.
	const bool bDuplicateProject = KeyPlans.empty() || bAfterProjectStep;
	// The early return guarantees a key plan when Project is null, so front() is valid. This
	// precedes every capture because a change of broker clears Images.
	WatchChangesOf(Project != nullptr ? Project->GetChangeBroker() : KeyPlans.front()->GetChangeBroker());
	if (KeyPlans.empty())
	{
		// An edit beyond key plans may change children without a report.
		Images.Clear();
	}
	else if (Top != nullptr && Project != nullptr)
	{
		// The previous step saved its key plans before they were edited, so their state after that
		// edit is still unrecorded. If it held K1 and this step concerns K2, the new entry holds
		// K2 and K1. A key plan no longer in the project is left out.
		for (const UBFKeyPlanSnapshot* Before : Top->KeyPlanSnapshots())
		{
			UBFKeyPlanData* KeyPlan = Project->FindObjectByGuid<UBFKeyPlanData>(Before->GetObjectId());
			if (KeyPlan != nullptr && std::find(KeyPlans.begin(), KeyPlans.end(), KeyPlan) == KeyPlans.end())
			{
				KeyPlans.push_back(KeyPlan);
			}
		}
	}

	FBFProjectHistoryEntry Entry;
	Entry.Description = Description;
	Entry.Tool = Tool;
	if (bDuplicateProject && Project != nullptr)
	{
		Entry.EntryProjectData = DuplicateUnbound(Project, this);
	}
	for (UBFKeyPlanData* KeyPlan : KeyPlans)
	{
		UBFKeyPlanSnapshot* Snapshot = Images.Capture(*KeyPlan, this);
		// The first snapshot, the caller's own key plan, goes here. Null in this field is how a
		// later call recognises a project step.
		if (Entry.EntryKeyplanData == nullptr)
		{
			Entry.EntryKeyplanData = Snapshot;
		}
		else
		{
			Entry.FurtherKeyPlans.emplace_back(Snapshot);
		}
	}
	Entry.Timestamp = FDateTime::Now();
	// Top points into HistoryStack and must not be used after this push.
	PushCapped(HistoryStack, std::move(Entry));

	// False when SaveCompletedState records: that is no new edit, so the redo entries and the
	// dirty flag stay as they are.
	if (bClearRedo)
	{
		if (Project != nullptr)
		{
			Project->bDirty = true;
		}
		bChangedSinceLastEntry = true;
		RedoStack.clear();
	}
	OnProjectHistoryChanged.Broadcast("UBFProjectHistoryData::SaveStateBeforeModification::OnProjectHistoryChanged");
}

// Records the state that the last edit led to, at most once per edit: the first call after an edit
// saves and returns true, a second returns false until Record sees another edit.
bool UBFProjectHistoryData::SaveCompletedState(UBFProjectData* Project)
{
	if (HistoryStack.empty() || Project == nullptr || !bChangedSinceLastEntry)
	{
		return false;
	}
	const FBFProjectHistoryEntry& Top = HistoryStack.back();
	// Description and tool are copied out because the push inside the save can invalidate Top.
	const std::string Description = "Completed: " + Top.Description;
	const TSubclassOf<UObject> Tool = Top.Tool;
	// Null after a project step or when the key plan is gone, and the project is then copied.
	// Further key plans of the top entry are added by Record.
	UBFKeyPlanData* KeyPlan =
		Top.EntryKeyplanData != nullptr ? Project->FindObjectByGuid<UBFKeyPlanData>(Top.EntryKeyplanData->GetObjectId()) : nullptr;
	SaveStateBeforeModification(Description, Tool, Project, KeyPlan, /*bClearRedo=*/false);
	bChangedSinceLastEntry = false;
	return true;
}

void UBFProjectHistoryData::RecordAgain(const FBFProjectHistoryEntry& Entry)
{
	// Copied before the push, so Entry may itself refer to an element of the stack. The redo
	// entries are kept.
	FBFProjectHistoryEntry Again = Entry;
	Again.Timestamp = FDateTime::Now();
	PushCapped(HistoryStack, std::move(Again));
	OnProjectHistoryChanged.Broadcast("UBFProjectHistoryData::SaveStateBeforeModification::OnProjectHistoryChanged");
}

void UBFProjectHistoryData::WatchChangesOf(UBFDataObjectChangeBroker* Broker)
{
	// The same broker keeps Images intact. A null broker never matches, so without one Images is
	// cleared at each step.
	if (Broker != nullptr && Broker == WatchedBroker.Get())
	{
		return;
	}
	if (UBFDataObjectChangeBroker* Previous = WatchedBroker.Get())
	{
		Previous->OnChangePublished.RemoveAll(this);
	}
	// Changes published by the new broker before now were not seen, so earlier images cannot be
	// relied on.
	Images.Clear();
	WatchedBroker = Broker;
	if (Broker != nullptr)
	{
		Broker->OnChangePublished.AddUObject(this, &ThisClass::HandleChangePublished);
	}
}

void UBFProjectHistoryData::HandleChangePublished(UBFBaseDataObject* Object, uint16 Flags)
{
	(void)Flags;
	Images.NoteChanged(Object);
}

// On an empty stack OutEntry is left as it was. The redo stack gets a copy, since the caller
// receives the entry too.
bool UBFProjectHistoryData::PopLastHistoryEntry(bool bPushToRedo, FBFProjectHistoryEntry& OutEntry)
{
	if (HistoryStack.empty())
	{
		return false;
	}
	OutEntry = std::move(HistoryStack.back());
	HistoryStack.pop_back();
	if (bPushToRedo)
	{
		PushCapped(RedoStack, OutEntry);
	}
	OnProjectHistoryChanged.Broadcast("UBFProjectHistoryData::PopLastHistoryEntry::OnProjectHistoryChanged");
	return true;
}

// Unlike a new edit, this leaves the remaining redo entries in place, so several can be moved back
// in turn.
bool UBFProjectHistoryData::PopAndPushRedoStackEntryOntoHistory()
{
	if (RedoStack.empty())
	{
		return false;
	}
	FBFProjectHistoryEntry Entry = std::move(RedoStack.back());
	RedoStack.pop_back();
	PushCapped(HistoryStack, std::move(Entry));
	OnProjectHistoryChanged.Broadcast("UBFProjectHistoryData::PopAndPushRedoStackEntryOntoHistory::OnProjectHistoryChanged");
	return true;
}

void UBFProjectHistoryData::Clear()
{
	HistoryStack.clear();
	RedoStack.clear();
	Images.Clear();
	// With no entry left there is no edit for SaveCompletedState to complete.
	bChangedSinceLastEntry = false;
	OnProjectHistoryChanged.Broadcast("UBFProjectHistoryData::Clear::OnProjectHistoryChanged");
}

IMPLEMENT_STRUCT(FBFProjectHistoryEntry, "/Script/Brackenfold")
{
	Struct.Property("Description", &ThisStruct::Description);
	Struct.Property("Tool", &ThisStruct::Tool);
	Struct.Property("Timestamp", &ThisStruct::Timestamp);
	Struct.Property("EntryProjectData", &ThisStruct::EntryProjectData);
	Struct.Property("EntryKeyplanData", &ThisStruct::EntryKeyplanData);
	Struct.Property("FurtherKeyPlans", &ThisStruct::FurtherKeyPlans);
}

// Only the stacks are registered; Images and the change flag are left out.
IMPLEMENT_CLASS(UBFProjectHistoryData, "/Script/Brackenfold")
{
	Class.Property("HistoryStack", &ThisClass::HistoryStack);
	Class.Property("RedoStack", &ThisClass::RedoStack);
}
