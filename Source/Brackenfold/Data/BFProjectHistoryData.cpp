#include "Source/Brackenfold/Data/BFProjectHistoryData.h"

#include "Platform/Object/ObjectDuplication.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFKeyPlanSnapshot.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"

namespace
{
	void PushCapped(std::vector<FBFProjectHistoryEntry>& Stack, FBFProjectHistoryEntry Entry)
	{
		if (static_cast<int32>(Stack.size()) >= UBFProjectHistoryData::MaxEntries)
		{
			Stack.erase(Stack.begin());
		}
		Stack.push_back(std::move(Entry));
	}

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

void UBFProjectHistoryData::SaveStateBeforeModification(
	const std::string& Description, TSubclassOf<UObject> Tool, UBFProjectData* Project, UBFKeyPlanData* KeyPlan, bool bClearRedo)
{
	if (Project == nullptr && KeyPlan == nullptr)
	{
		return;
	}
	const bool bDuplicateProject = KeyPlan == nullptr || HistoryStack.empty() || HistoryStack.back().EntryKeyplanData == nullptr;
	WatchChangesOf(Project != nullptr ? Project->GetChangeBroker() : KeyPlan->GetChangeBroker());
	if (KeyPlan == nullptr)
	{
		// An edit beyond one key plan may change children without a report.
		Images.Clear();
	}

	FBFProjectHistoryEntry Entry;
	Entry.Description = Description;
	Entry.Tool = Tool;
	if (bDuplicateProject && Project != nullptr)
	{
		Entry.EntryProjectData = DuplicateUnbound(Project, this);
	}
	if (KeyPlan != nullptr)
	{
		Entry.EntryKeyplanData = Images.Capture(*KeyPlan, this);
	}
	Entry.Timestamp = FDateTime::Now();
	PushCapped(HistoryStack, std::move(Entry));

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

bool UBFProjectHistoryData::SaveCompletedState(UBFProjectData* Project)
{
	if (HistoryStack.empty() || Project == nullptr || !bChangedSinceLastEntry)
	{
		return false;
	}
	const FBFProjectHistoryEntry& Top = HistoryStack.back();
	const std::string Description = "Completed: " + Top.Description;
	const TSubclassOf<UObject> Tool = Top.Tool;
	UBFKeyPlanData* KeyPlan =
		Top.EntryKeyplanData != nullptr ? Project->FindObjectByGuid<UBFKeyPlanData>(Top.EntryKeyplanData->GetObjectId()) : nullptr;
	SaveStateBeforeModification(Description, Tool, Project, KeyPlan, /*bClearRedo=*/false);
	bChangedSinceLastEntry = false;
	return true;
}

void UBFProjectHistoryData::RecordAgain(const FBFProjectHistoryEntry& Entry)
{
	FBFProjectHistoryEntry Again = Entry;
	Again.Timestamp = FDateTime::Now();
	PushCapped(HistoryStack, std::move(Again));
	OnProjectHistoryChanged.Broadcast("UBFProjectHistoryData::SaveStateBeforeModification::OnProjectHistoryChanged");
}

void UBFProjectHistoryData::WatchChangesOf(UBFDataObjectChangeBroker* Broker)
{
	if (Broker != nullptr && Broker == WatchedBroker.Get())
	{
		return;
	}
	if (UBFDataObjectChangeBroker* Previous = WatchedBroker.Get())
	{
		Previous->OnChangePublished.RemoveAll(this);
	}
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
}

IMPLEMENT_CLASS(UBFProjectHistoryData, "/Script/Brackenfold")
{
	Class.Property("HistoryStack", &ThisClass::HistoryStack);
	Class.Property("RedoStack", &ThisClass::RedoStack);
}
