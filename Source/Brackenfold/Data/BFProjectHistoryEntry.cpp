/*
 * Puts an entry's key-plan snapshots back into the live project and looks up objects inside what
 * the entry holds. KeyPlanSnapshots flattens the two snapshot fields into one list, which the
 * restore and the lookup both walk. The restore saves the selection by ids, applies each snapshot
 * under one change-broker batch, then selects again and marks the project dirty.
 */
#include "Source/Brackenfold/Data/BFProjectHistoryEntry.h"

#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFFindDataObjectInside.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFKeyPlanRestore.h"
#include "Source/Brackenfold/Data/BFKeyPlanSnapshot.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFProjectHistoryData.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Data/Keys/BFWeakRefSelectionKey.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

#include <vector>

// Null pointers are left out, so callers may dereference each element; an entry holding just a
// project duplicate gives an empty list.
std::vector<UBFKeyPlanSnapshot*> FBFProjectHistoryEntry::KeyPlanSnapshots() const
{
	std::vector<UBFKeyPlanSnapshot*> Snapshots;
	if (EntryKeyplanData != nullptr)
	{
		Snapshots.push_back(EntryKeyplanData.Get());
	}
	for (const TObjectPtr<UBFKeyPlanSnapshot>& Further : FurtherKeyPlans)
	{
		if (Further != nullptr)
		{
			Snapshots.push_back(Further.Get());
		}
	}
	return Snapshots;
}

void FBFProjectHistoryEntry::RestoreKeyPlan(UBFProjectData* Project) const
{
	const std::vector<UBFKeyPlanSnapshot*> Snapshots = KeyPlanSnapshots();
	if (Project == nullptr || Snapshots.empty())
	{
		return;
	}
	// Declared before the work starts, the scope stays open until the function returns, so the
	// restores and the reselection fall into the same batch.
	FBFChangeBrokerBatchScope Batch(Project->GetChangeBroker());
	UBFDataOwner* Owner = Project->GetDataOwner();
	UBFProjectHistoryData* History = Owner != nullptr ? Owner->ProjectHistory.Get() : nullptr;
	UBFToolsManagerComponent* Tools = Owner != nullptr ? Owner->GetToolsManager() : nullptr;
	UBFSelectionData* Selection = Tools != nullptr ? Tools->SelectionData.Get() : nullptr;
	// Kept by ids, so that the keys outlive the children replaced.
	std::vector<FBFWeakRefSelectionKey> SavedSelection;
	if (Selection != nullptr)
	{
		for (const FBFSelectionKey& Key : Selection->GetSelectedKeys())
		{
			SavedSelection.emplace_back(Key);
		}
	}
	for (const UBFKeyPlanSnapshot* Snapshot : Snapshots)
	{
		UBFKeyPlanData* Live = Project->FindObjectByGuid<UBFKeyPlanData>(Snapshot->GetObjectId());
		UBFBuildingData* Building = Live != nullptr ? Cast<UBFBuildingData>(Live->GetOuter()) : nullptr;
		// Apply needs the history's images, so without an owner or history no snapshot is applied;
		// each is reported and the loop goes on with the next.
		if (Building == nullptr || History == nullptr)
		{
			BF_REPORT_FAILED_ASSERTION("FBFProjectHistoryEntry::RestoreKeyPlan: key plan %s is not a live key plan of a building",
				Snapshot->GetObjectId().ToString().c_str());
			continue;
		}
		if (Building->IsStashed())
		{
			Building->Unstash();
		}
		BFKeyPlanRestore::Apply(*Snapshot, *Live, *Project, History->GetImages());
	}
	if (Selection != nullptr)
	{
		std::vector<FBFSelectionKey> Reselected;
		for (FBFWeakRefSelectionKey& Saved : SavedSelection)
		{
			// Resolved after all snapshots are in, so a key finds the child that now carries its
			// id rather than the one replaced.
			Reselected.push_back(Saved.ResolveKey(Project).Key);
		}
		Selection->SetObjectsSelected(std::move(Reselected));
	}
	// The restore changed the project: it differs from its file, whatever the flag said.
	Project->bDirty = true;
}

UBFBaseDataObject* FBFProjectHistoryEntry::FindObjectByGuid(const FGuid& Guid) const
{
	const bool bSkipGarbage = FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::StrictUObjectDeletion);
	if (EntryProjectData != nullptr)
	{
		// A project duplicate settles the answer: when it lacks the GUID the result is null, and
		// the snapshots are not searched.
		return BFFindDataObjectInside(EntryProjectData.Get(), Guid, bSkipGarbage);
	}
	for (const UBFKeyPlanSnapshot* Snapshot : KeyPlanSnapshots())
	{
		if (UBFBaseDataObject* Found = Snapshot->FindObjectByGuid(Guid, bSkipGarbage))
		{
			return Found;
		}
	}
	return nullptr;
}
