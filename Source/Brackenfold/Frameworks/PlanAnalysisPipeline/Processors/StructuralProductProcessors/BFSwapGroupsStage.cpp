/*
 * Gives connected parallel beams a shared SwapGroupId. The beams listed in NotchedEndBeamIds are
 * indexed and grouped on the first level of each level group alone, and the resulting id is then
 * copied to their counterparts on the other levels. The index, the walk and the hash read instance
 * ids, directions and positions, so those have to be final before this stage runs.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFSwapGroupsStage.h"

#include "Source/Brackenfold/Data/Structures/BFProductInstance.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFStructuralProductsPipelineData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFBeamEndCellIndex.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFLevelInstanceStore.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFProductInstanceServices.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFSwapGroupCollection.h"
#include "Source/Brackenfold/Utils/Geometry/BFGuidUtils.h"

#include <algorithm>

bool FBFSwapGroupsStage::Execute(UBFBaseDataObject*)
{
	for (const std::vector<int32>& Group : Data->GetWorkingData()->KeyPlanLevelGroups)
	{
		AssignSwapGroups(Group);
	}
	return true;
}

void FBFSwapGroupsStage::AssignSwapGroups(std::vector<int32> LevelGroup)
{
	if (LevelGroup.empty())
	{
		return;
	}
	FBFStructuralProductsWorkingData& Working = *Data->GetWorkingData();
	const int32 Representative = LevelGroup.front();
	FBFKeyPlanDataBlock& Block = Working.FrameLevelData[static_cast<std::size_t>(Representative)];
	// A group needs two members, so fewer beams than that cannot form one.
	if (Block.NotchedEndBeamIds.Num() < 2)
	{
		return;
	}
	FBFBeamEndCellIndex Index;
	for (const FGuid& Id : Block.NotchedEndBeamIds)
	{
		if (FBFProductInstance* Beam = Block.ProductInstances.Get(Id))
		{
			Index.Add(Beam);
		}
	}
	const BF::BuildingAnalysis::FBeamNeighbours AtStart = [&Index](FBFProductInstance* Beam) { return Index.GetBeamsAtStartCell(Beam); };
	const BF::BuildingAnalysis::FBeamNeighbours AtEnd = [&Index](FBFProductInstance* Beam) { return Index.GetBeamsAtEndCell(Beam); };
	TSet<FBFProductInstance*> Visited;
	std::vector<std::vector<FBFProductInstance*>> Groups;
	for (FBFProductInstance* Beam : Index.GetBeams())
	{
		if (Visited.Contains(Beam))
		{
			continue;
		}
		const bool bContinuous = BF::BuildingAnalysis::IsInstanceContinuous(Block, *Beam);
		const bool bDouble = BF::BuildingAnalysis::IsInstanceDouble(Block, *Beam);
		// A beam that is neither continuous nor double starts no group. For one that is both, the
		// double rule decides in CollectSwapGroup.
		if (!bContinuous && !bDouble)
		{
			continue;
		}
		TSet<FBFProductInstance*> Group;
		// CollectSwapGroup does not mark its start beam; without this, a neighbour could lead the
		// walk back to it.
		Visited.Add(Beam);
		// This walk follows start cells at every step and the next one end cells; sharing Visited
		// and Group merges both around the same beam.
		BF::BuildingAnalysis::CollectSwapGroup(Index, Block, Beam, Visited, Group, AtStart, bDouble, bContinuous);
		BF::BuildingAnalysis::CollectSwapGroup(Index, Block, Beam, Visited, Group, AtEnd, bDouble, bContinuous);
		// A beam that found no partner gets no id from this stage.
		if (Group.Num() > 1)
		{
			Groups.emplace_back(Group.begin(), Group.end());
		}
	}
	for (const std::vector<FBFProductInstance*>& Group : Groups)
	{
		std::vector<FGuid> Ids;
		for (const FBFProductInstance* Member : Group)
		{
			Ids.push_back(Member->InstanceId);
		}
		// Sorting makes the id depend on which beams belong to the group, not on the order in
		// which the walk reached them.
		std::sort(Ids.begin(), Ids.end());
		FGuid SwapGroupId = FBFGuidUtils::HashString(Ids.front(), std::string_view("SwapGroupId"));
		// Sorted ids A, B, C give Combine(Combine(hash of A, B), C).
		for (std::size_t Id = 1; Id < Ids.size(); ++Id)
		{
			SwapGroupId = FBFGuidUtils::Combine(SwapGroupId, Ids[Id]);
		}
		for (FBFProductInstance* Member : Group)
		{
			Member->SwapGroupId = SwapGroupId;
			// Entry 0 is the representative level, whose member was set just above.
			for (std::size_t Position = 1; Position < LevelGroup.size(); ++Position)
			{
				if (FBFProductInstance* Counterpart =
						BF::BuildingAnalysis::FindCounterpart(Working, Member->InstanceId, Representative, LevelGroup[Position]))
				{
					Counterpart->SwapGroupId = SwapGroupId;
				}
			}
		}
	}
}
