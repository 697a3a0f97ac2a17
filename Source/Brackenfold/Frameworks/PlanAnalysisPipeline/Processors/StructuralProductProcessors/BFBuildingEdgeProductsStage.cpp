/*
 * Runs once over the key-plan level groups and turns their analysed edges into product instances.
 * In the frames mode PlaceLinearElements handles every group before the calculator sees the first
 * one; in both modes the calculator then works group by group. The first level of a group supplies
 * the layout, and the other levels receive the same products.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFBuildingEdgeProductsStage.h"

#include "Source/Brackenfold/Data/Structures/BFProductInstance.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFEdgeInstances.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFStructuralProductsPipelineData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFBuildingEdgeStructuralProductCalculator.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFLevelInstanceStore.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFProductInstanceIdentity.h"

bool FBFBuildingEdgeProductsStage::Execute(UBFBaseDataObject*)
{
	FBFStructuralProductsWorkingData& Working = *Data->GetWorkingData();
	if (Mode == FBFBuildingEdgeStructuralProductCalculator::Frames)
	{
		for (const std::vector<int32>& Group : Working.KeyPlanLevelGroups)
		{
			PlaceLinearElements(Group);
		}
	}
	FBFBuildingEdgeStructuralProductCalculator Calculator(*Data, Mode);
	for (const std::vector<int32>& Group : Working.KeyPlanLevelGroups)
	{
		Calculator.Calculate(Group);
	}
	return true;
}

void FBFBuildingEdgeProductsStage::PlaceLinearElements(const std::vector<int32>& LevelGroup)
{
	if (LevelGroup.empty())
	{
		// An empty group has no first level to read the placements from.
		return;
	}
	FBFStructuralProductsWorkingData& Working = *Data->GetWorkingData();
	const std::vector<FBFLinearElementPlacement> Placements =
		Working.FrameLevelData[static_cast<std::size_t>(LevelGroup.front())].LinearElementPlacements;
	for (const FBFLinearElementPlacement& Placement : Placements)
	{
		const BF::BuildingAnalysis::FEdgeProductRecord Record{
			Placement.Start, Placement.End, Placement.Precursor.ProductId, Placement.OwnerId, Placement.PrecursorIndex, Placement.Role};
		// LevelAt gives the creating function access to one level's instance store and element
		// index, and Finalize completes an instance against that same level's block. Both take the
		// level index, so one record can serve the whole group.
		const auto LevelAt = [&Working](int32 LevelIndex) {
			FBFKeyPlanDataBlock& Block = Working.FrameLevelData[static_cast<std::size_t>(LevelIndex)];
			return BF::BuildingAnalysis::FEdgeInstanceLevel{Block.ProductInstances, Block.ElementIndex, LevelIndex};
		};
		const auto Finalize = [this, &Working, &Placement](FBFProductInstance& Instance, int32 LevelIndex) {
			BF::BuildingAnalysis::FinalizeProductInstance(Instance, Working.FrameLevelData[static_cast<std::size_t>(LevelIndex)], *Data,
				LevelIndex, Placement.Precursor.DefaultVariant);
		};
		// Made is fresh for each placement and collects the ids created per level. The loop below
		// then records each of them under its entry's key, which ties the copies on different
		// levels together.
		BF::BuildingAnalysis::FMultiLevelInstanceMap Made;
		BF::BuildingAnalysis::CreateLevelEdgeInstances(Record, LevelGroup, LevelAt, Finalize, Made);
		for (const auto& Entry : Made)
		{
			for (const auto& [LevelIndex, Id] : Entry.Value)
			{
				BF::BuildingAnalysis::RecordGroupInstance(Working, LevelGroup, LevelIndex, Entry.Key, Id);
			}
		}
	}
}
