/*
 * Puts finished instances into a level's pool and keeps the record that links the instances made
 * for the levels of one group. The id of the first level's instance is the key under which the
 * other levels' ids are filed, so FindCounterpart can go from that id and a level index to the
 * pooled instance. A counterpart on another level has to be both recorded and stored before it can
 * be found.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFLevelInstanceStore.h"

#include "Source/Brackenfold/Data/Structures/BFProductInstance.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFStructuralProductsPipelineData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFProductInstanceIdentity.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"

namespace BF::BuildingAnalysis
{
	FBFProductInstance* StoreLevelInstance(
		FBFStructuralProductsPipelineData& Data, FBFProductInstance& Instance, int32 LevelIndex, const FGuid& DefaultVariant, bool bIndexed)
	{
		FBFKeyPlanDataBlock& Block = Data.GetWorkingData()->FrameLevelData[static_cast<std::size_t>(LevelIndex)];
		// Finalising comes before Add because the pool keeps a copy, which later changes to
		// Instance would not reach. LevelIndex must be in range; it is not checked here.
		FinalizeProductInstance(Instance, Block, Data, LevelIndex, DefaultVariant);
		FBFProductInstance* Stored = Block.ProductInstances.Add(Instance);
		if (bIndexed && Stored != nullptr)
		{
			// The index gets the pooled copy, since the caller's instance may be a short-lived
			// local.
			Block.ElementIndex.AddInstance(*Stored);
		}
		return Stored;
	}

	void RecordGroupInstance(
		FBFStructuralProductsWorkingData& Working, const std::vector<int32>& Group, int32 LevelIndex, const FGuid& Representative, const FGuid& Id)
	{
		// For the group {2, 5, 7}, level 2 records Id as the representative of 3 levels and
		// Representative is not read; levels 5 and 7 file their Id under Representative.
		if (!Group.empty() && LevelIndex == Group.front())
		{
			AddRepresentativeInstanceId(Working.InstanceIdsByOwnerAndIndex, Id, LevelIndex, static_cast<int32>(Group.size()));
		}
		else
		{
			AddInstanceIdByOwnerAndIndex(Working.InstanceIdsByOwnerAndIndex, Representative, Id, LevelIndex);
		}
	}

	FBFProductInstance* FindCounterpart(
		FBFStructuralProductsWorkingData& Working, const FGuid& Representative, int32 RepresentativeLevel, int32 LevelIndex)
	{
		if (LevelIndex < 0 || static_cast<std::size_t>(LevelIndex) >= Working.FrameLevelData.size())
		{
			BF_REPORT_ASSERTION_FAILED();
			return nullptr;
		}
		FGuid Id = Representative;
		// On the representative's own level its id is already the answer, so no record is looked
		// up.
		if (LevelIndex != RepresentativeLevel)
		{
			if (!HasInstanceIdByOwnerAndIndex(Working.InstanceIdsByOwnerAndIndex, Representative, LevelIndex))
			{
				BF_REPORT_FAILED_ASSERTION("No counterpart of %s is recorded for level %d", Representative.ToString().c_str(), LevelIndex);
				return nullptr;
			}
			FindInstanceIdByOwnerAndIndex(Working.InstanceIdsByOwnerAndIndex, Id, Representative, LevelIndex);
		}
		FBFProductInstance* Found = Working.FrameLevelData[static_cast<std::size_t>(LevelIndex)].ProductInstances.Get(Id);
		if (Found == nullptr)
		{
			BF_REPORT_FAILED_ASSERTION("Level %d's pool lacks the counterpart %s", LevelIndex, Id.ToString().c_str());
		}
		return Found;
	}
}
