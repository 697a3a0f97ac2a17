/*
 * Compares the pools a run has produced with those of the previous run and leaves one update per
 * level for publication. Execute checks for lost overrides, merges the levels in parallel, then
 * compares connections on a single thread, because that step reads and replaces the map shared by
 * all levels. Within a level, connections are completed before the pools are merged, so the merged
 * copies carry the full lists. LevelConnections passes the kept connections from the parallel part
 * to the comparison.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFMergeProductInstancesStage.h"

#include "Platform/Tasks/ParallelFor.h"
#include "Platform/Tasks/ScopeLock.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstance.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstancePool.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFLevelProductUpdate.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFStructuralProductsPipelineData.h"
#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

#include <algorithm>

namespace
{
// Whether A holds an id that B lacks.
bool HasIdMissingFrom(const TSet<FGuid>& A, const TSet<FGuid>& B)
{
	// The test works one way: an empty A gives false whatever B holds, so finding both gains and
	// losses takes two calls with the sets swapped.
	for (const FGuid& Id : A)
	{
		if (!B.Contains(Id))
		{
			return true;
		}
	}
	return false;
}
}

bool FBFMergeProductInstancesStage::Execute(UBFBaseDataObject*)
{
	FBFStructuralProductsWorkingData& Working = *Data->GetWorkingData();
	bHighlightConnections = FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::ProductConnectionHighlighting);
	// While the results are not current, bProjectJustLoaded stays set, so the check for lost
	// overrides waits for the first run whose results are.
	if (Data->bResultsCurrent)
	{
		CollectLostOverrides();
	}

	// Both vectors get their full size before the loop starts, since growing them inside it would
	// move elements that other levels are writing.
	Working.LevelProductUpdates.resize(Working.LevelIds.size());
	LevelConnections.assign(Working.LevelIds.size(), FLevelConnections());
	// Each level writes only its own update, connections and new instances' connection lists.
	ParallelFor("ParallelFor Task", static_cast<int32>(Working.LevelIds.size()), 1, [this](int32 Level) { MergeLevel(Level); });

	if (bHighlightConnections)
	{
		CompareConnections();
	}
	LevelConnections.clear();
	return true;
}

void FBFMergeProductInstancesStage::CollectLostOverrides()
{
	FBFStructuralProductsWorkingData& Working = *Data->GetWorkingData();
	FScopeLock Guard(&Data->Lock);
	if (Data->bProjectJustLoaded)
	{
		Data->LostOverrides.Reset();
		for (const auto& [InstanceId, Override] : Data->PreviousOverrides)
		{
			// An override without a valid variant has no product choice to lose, so it is not
			// counted.
			if (!Override.VariantId.IsValid())
			{
				continue;
			}
			const FBFProductInstance* Found = nullptr;
			for (FBFKeyPlanDataBlock& Block : Working.FrameLevelData)
			{
				if ((Found = Block.ProductInstances.Get(InstanceId)) != nullptr)
				{
					break;
				}
			}
			// An override counts as lost when its instance is in no level's new pool, or is there
			// with another variant.
			if (Found == nullptr || Found->VariantId != Override.VariantId)
			{
				Data->LostOverrides.Add(InstanceId);
			}
		}
	}
	// Cleared whether or not something was lost, so the comparison is made once per load.
	Data->bProjectJustLoaded = false;
}

void FBFMergeProductInstancesStage::MergeLevel(int32 LevelIndex)
{
	FBFStructuralProductsWorkingData& Working = *Data->GetWorkingData();
	const std::size_t Level = static_cast<std::size_t>(LevelIndex);
	FLevelContext Context;
	Context.LevelIndex = LevelIndex;
	for (FBFKeyPlanDataBlock& Block : Working.FrameLevelData)
	{
		Context.Pools.push_back(&Block.ProductInstances);
	}
	Context.Update = &Working.LevelProductUpdates[Level];
	Context.LevelId = Working.LevelIds[Level];
	Context.ConnectedInstancesById = &Working.ConnectedInstancesById;
	Context.Connections = &LevelConnections[Level];

	static const FBFProductInstancePool NoPool;
	// The merge starts from the previous pool. A level without one starts empty, and all its new
	// instances then count as added.
	Context.Update->Instances = Level < Working.PreviousInstancePools.size() ? Working.PreviousInstancePools[Level] : NoPool;
	Context.Update->ChangedInstanceIds.clear();
	// The order matters: MergeInstancePool copies instances out of the new pool, so connections
	// completed after it would not reach the update.
	UpdateConnections(Context);
	MergeInstancePool(Context);
	Context.Update->Instances.Compact();
}

void FBFMergeProductInstancesStage::UpdateConnections(FLevelContext& Context)
{
	if (!bHighlightConnections || static_cast<std::size_t>(Context.LevelIndex) >= Context.Pools.size())
	{
		return;
	}
	FBFProductInstancePool& New = *Context.Pools[static_cast<std::size_t>(Context.LevelIndex)];
	Context.Connections->Reserve(static_cast<int32>(New.GetOrderedStructIds().size()));
	for (const FGuid& Id : New.GetOrderedStructIds())
	{
		FBFProductInstance* Instance = New.Get(Id);
		if (Instance == nullptr)
		{
			continue;
		}
		if (const TSet<FGuid>* Stored = Context.ConnectedInstancesById->Find(Instance->InstanceId))
		{
			// Stored connections come first and the instance's own follow without duplicates:
			// stored A, B and own B, C give A, B, C.
			std::vector<FGuid> Union(Stored->begin(), Stored->end());
			for (const FGuid& Own : Instance->ConnectedInstanceIds)
			{
				if (std::find(Union.begin(), Union.end(), Own) == Union.end())
				{
					Union.push_back(Own);
				}
			}
			Instance->ConnectedInstanceIds = std::move(Union);
		}
		Context.Instance = Instance;
		// The instance keeps its full list; the filtered set goes only to Connections, which
		// CompareConnections reads.
		TSet<FGuid> Kept;
		for (const FGuid& Connected : Instance->ConnectedInstanceIds)
		{
			if (IsConnectionKept(Context, Connected))
			{
				Kept.Add(Connected);
			}
		}
		Context.Connections->Add(Instance->InstanceId, std::move(Kept));
	}
	Context.Instance = nullptr;
}

bool FBFMergeProductInstancesStage::IsConnectionKept(const FLevelContext& Context, const FGuid& ConnectedId) const
{
	const int32 NumLevels = static_cast<int32>(Context.Pools.size());
	const FBFProductInstance* Found = nullptr;
	// Level 3 searches levels 3, 2 and 4 in that order, and level 0 skips -1. The first hit
	// decides. Only the OwnerId of a neighbour's instance is read, because that level's own merge
	// may be rewriting the instance's ConnectedInstanceIds at the same time.
	for (const int32 Level : {Context.LevelIndex, Context.LevelIndex - 1, Context.LevelIndex + 1})
	{
		if (Level >= 0 && Level < NumLevels && (Found = Context.Pools[static_cast<std::size_t>(Level)]->Get(ConnectedId)) != nullptr)
		{
			break;
		}
	}
	return Found != nullptr && Context.Instance != nullptr && Found->OwnerId != Context.Instance->OwnerId;
}

void FBFMergeProductInstancesStage::MergeInstancePool(FLevelContext& Context)
{
	static const FBFProductInstancePool NoPool;
	const std::size_t Level = static_cast<std::size_t>(Context.LevelIndex);
	const FBFProductInstancePool& New = Level < Context.Pools.size() ? *Context.Pools[Level] : NoPool;
	FBFProductInstancePool& Merged = Context.Update->Instances;
	std::vector<FGuid>& ChangedIds = Context.Update->ChangedInstanceIds;

	// The differences are gathered before Merged is touched, as the loops walk its id list. With
	// A, B, C before and a changed B, an equal C and a new D now, Removed is A, Changed is B and
	// Added is D; the ids are listed as D, B, A and the pool ends as B, C, D.
	std::vector<FGuid> Changed;
	std::vector<FGuid> Removed;
	for (const FGuid& Id : Merged.GetOrderedStructIds())
	{
		if (!New.Contains(Id))
		{
			Removed.push_back(Id);
		}
		else if (!Merged.AreInstancesEquivalent(Id, New, Id))
		{
			Changed.push_back(Id);
		}
	}
	std::vector<FGuid> Added;
	for (const FGuid& Id : New.GetOrderedStructIds())
	{
		if (!Merged.Contains(Id))
		{
			Added.push_back(Id);
		}
	}

	ChangedIds.insert(ChangedIds.end(), Added.begin(), Added.end());
	ChangedIds.insert(ChangedIds.end(), Changed.begin(), Changed.end());
	// Removed ids are listed too, though the merged pool no longer holds them; without them the
	// publication would queue no change for the removal.
	ChangedIds.insert(ChangedIds.end(), Removed.begin(), Removed.end());

	if (!Added.empty())
	{
		Merged.Reserve(static_cast<int32>(Added.size()));
	}
	// A changed instance is replaced where it stands; an added one goes to the end.
	for (const std::vector<FGuid>* Ids : {&Added, &Changed})
	{
		for (const FGuid& Id : *Ids)
		{
			if (const FBFProductInstance* Instance = New.Get(Id))
			{
				Merged.Add(*Instance);
			}
		}
	}
	for (const FGuid& Id : Removed)
	{
		Merged.Remove(Id);
	}
	Merged.CopyExternalReferencesFrom(New);
}

void FBFMergeProductInstancesStage::CompareConnections()
{
	FBFStructuralProductsWorkingData& Working = *Data->GetWorkingData();
	TMap<FGuid, TSet<FGuid>> Current;
	for (std::size_t Level = 0; Level < LevelConnections.size(); ++Level)
	{
		FBFLevelProductUpdate& Update = Working.LevelProductUpdates[Level];
		for (const auto& [InstanceId, Connections] : LevelConnections[Level])
		{
			Current.Add(InstanceId, Connections);
		}
		for (const auto& [InstanceId, Connections] : LevelConnections[Level])
		{
			// A gain outranks a loss: going from A, B to B, C marks the instance as having new
			// connections only, while going from A, B to A marks it as having lost some. An
			// instance without a previous entry counts as gaining if it has connections now, and
			// one that no longer exists is not reported.
			if (const TSet<FGuid>* Previous = Data->PreviousConnectedInstances.Find(InstanceId))
			{
				if (HasIdMissingFrom(Connections, *Previous))
				{
					Update.InstancesWithNewConnections.Add(InstanceId);
				}
				else if (HasIdMissingFrom(*Previous, Connections))
				{
					Update.InstancesWithLostConnections.Add(InstanceId);
				}
			}
			else if (Connections.Num() > 0)
			{
				Update.InstancesWithNewConnections.Add(InstanceId);
			}
		}
	}
	// Replaced only after all levels are compared, since they all read the previous map. The new
	// map becomes the baseline for the next run with highlighting on.
	Data->PreviousConnectedInstances = std::move(Current);
}
