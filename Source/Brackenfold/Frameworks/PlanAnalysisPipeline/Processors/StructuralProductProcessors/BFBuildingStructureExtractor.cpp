#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFBuildingStructureExtractor.h"

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFNonStructuralWallsPipeline.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFStructuralProductsWorkingData.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"

namespace
{
	// The published results of one side, or, when that side has none, an empty block holding the
	// assemblies of the other side's results.
	FBFKeyPlanDataBlock CopySide(const FBFStructuralFramesPipeline* Side, const FBFStructuralFramesPipeline* OtherSide)
	{
		FBFKeyPlanDataBlock Block;
		if (Side != nullptr && Side->AreResultsPublished())
		{
			Side->CopyPublishedResults(Block);
			return Block;
		}
		if (OtherSide == nullptr || !OtherSide->AreResultsPublished())
		{
			BF_REPORT_ASSERTION_FAILED();
			return Block;
		}
		FBFKeyPlanDataBlock Other;
		OtherSide->CopyPublishedResults(Other);
		Block.AssembliesByOwner = std::move(Other.AssembliesByOwner);
		return Block;
	}
}

void FBFBuildingStructureExtractor::ExtractLevel(int32 LevelIndex)
{
	const std::size_t Level = static_cast<std::size_t>(LevelIndex);
	const FBFStructuralFramesPipeline* Frames = FramePipelines[Level].get();
	const FBFStructuralFramesPipeline* Walls = WallPipelines[Level].get();
	FBFKeyPlanDataBlock& FrameBlock = Working.FrameLevelData[Level];
	FBFKeyPlanDataBlock& WallBlock = Working.WallLevelData[Level];
	FrameBlock = CopySide(Frames, Walls);
	if (!FrameBlock.SimplifiedPlan.bBuilt)
	{
		bAllSimplifiedPlansValid.store(false);
	}
	WallBlock = CopySide(Walls, Frames);
	// The element index spans the plan the instances are placed on: the frames' graph, else the
	// walls' (never the still-empty wall block, whose box holds nothing).
	FBox2D Bounds = FrameBlock.InputSet.Graph.Bounds;
	if (!Bounds.bIsValid)
	{
		Bounds = WallBlock.InputSet.Graph.Bounds;
	}
	FrameBlock.ResetProductResults(Bounds.bIsValid ? Bounds.ExpandBy(1.0) : Bounds);
}
