#include "Source/Brackenfold/Data/BFProjectHistoryEntry.h"

#include "Platform/Object/ObjectDuplication.h"
#include "Platform/Object/ObjectHash.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFHistoryRestore.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Data/Keys/BFWeakRefSelectionKey.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

#include <optional>
#include <vector>

namespace
{
	void PointLevelsAt(const std::vector<UBFLevelData*>& Levels, UBFKeyPlanData* KeyPlan, UBFDataOwner* Owner)
	{
		for (UBFLevelData* Level : Levels)
		{
			Level->KeyPlan = KeyPlan;
			if (UBFDataObjectChangeBroker* Broker = Level->GetChangeBroker())
			{
				Broker->NoteReferencesChanged(Level);
			}
			if (Owner != nullptr)
			{
				Owner->QueueOutgoingChange(Level->GetChangePath());
			}
		}
	}
}

void FBFProjectHistoryEntry::RestoreKeyPlan(UBFProjectData* Project) const
{
	if (Project == nullptr || EntryKeyplanData == nullptr)
	{
		return;
	}
	FBFChangeBrokerBatchScope Batch(Project->GetChangeBroker());
	UBFKeyPlanData* Live = Project->FindObjectByGuid<UBFKeyPlanData>(EntryKeyplanData->GetObjectId());
	UBFBuildingData* Building = Live != nullptr ? Cast<UBFBuildingData>(Live->GetOuter()) : nullptr;
	if (Building == nullptr)
	{
		BF_REPORT_FAILED_ASSERTION("FBFProjectHistoryEntry::RestoreKeyPlan: key plan %s is not a live key plan of a building",
			EntryKeyplanData->GetObjectId().ToString().c_str());
		return;
	}
	Building->Unstash();
	std::vector<UBFLevelData*> Users;
	for (const TObjectPtr<UBFLevelData>& Level : Building->GetLevels())
	{
		if (Level != nullptr && Level->KeyPlan == Live)
		{
			Users.push_back(Level);
		}
	}
	UBFDataOwner* Owner = Project->GetDataOwner();
	UBFToolsManagerComponent* Tools = Owner != nullptr ? Owner->GetToolsManager() : nullptr;
	UBFSelectionData* Selection = Tools != nullptr ? Tools->SelectionData.Get() : nullptr;
	// Kept by ids, so that the keys outlive the swap.
	std::vector<FBFWeakRefSelectionKey> SavedSelection;
	if (Selection != nullptr)
	{
		for (const FBFSelectionKey& Key : Selection->GetSelectedKeys())
		{
			SavedSelection.emplace_back(Key);
		}
	}

	// The key plan's place, while the live one still has it.
	const std::vector<FBFCrdtPathSegment> LivePlace = Live->GetChangePath().Segments;
	Live->MarkForDeletion();
	Building->RemoveKeyPlan(Live);
	Live->UnbindDataEvents();

	UBFKeyPlanData* Copy = DuplicateObject<UBFKeyPlanData>(EntryKeyplanData.Get(), Building);
	std::vector<UObject*> Restored{Copy};
	GetObjectsWithOuter(Copy, Restored, /*bIncludeNestedObjects=*/true);
	BFHistoryRestore::RegisterAndRestore(Project, Restored);
	Building->AddKeyPlan(Copy);
	{
		std::optional<FBFEventContext> Context;
		if (!FBFEventContext::IsActive())
		{
			Context.emplace("Setting new keyplan for levels");
		}
		PointLevelsAt(Users, Copy, Owner);
	}
	if (Owner != nullptr && !LivePlace.empty())
	{
		// What waits below the replaced key plan names its objects, whose writers would write their
		// old state: the copy goes whole instead.
		Owner->DropOutgoingChangesBelow(LivePlace);
		Owner->QueueOutgoingChange(Copy->GetChangePath());
	}
	if (Selection != nullptr)
	{
		std::vector<FBFSelectionKey> Reselected;
		for (FBFWeakRefSelectionKey& Saved : SavedSelection)
		{
			Reselected.push_back(Saved.ResolveKey(Project).Key);
		}
		Selection->SetObjectsSelected(std::move(Reselected));
	}
	// The restore changed the project: it differs from its file, whatever the flag said.
	Project->bDirty = true;
}

UBFBaseDataObject* FBFProjectHistoryEntry::FindObjectByGuid(const FGuid& Guid) const
{
	if (EntryProjectData == nullptr)
	{
		return nullptr;
	}
	const bool bSkipGarbage = FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::StrictUObjectDeletion);
	UBFBaseDataObject* Found = nullptr;
	ForEachObjectWithOuterBreakable(EntryProjectData.Get(), [&](UObject* Object) {
		UBFBaseDataObject* DataObject = Cast<UBFBaseDataObject>(Object);
		if (DataObject != nullptr && DataObject->GetObjectId() == Guid && !(bSkipGarbage && !IsValid(DataObject)))
		{
			Found = DataObject;
			return false;
		}
		return true;
	});
	return Found;
}
