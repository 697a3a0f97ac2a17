// FBFBuildingStructureExtractor: copies, for each level of a products run, the published results of
// its key plan's frames and walls pipelines into the run's working data. One level per call, so
// levels can be copied in parallel; each call writes only its level's elements.
#pragma once

#include "Platform/Core/CoreTypes.h"

#include <atomic>
#include <memory>
#include <vector>

class FBFNonStructuralWallsPipeline;
class FBFStructuralFramesPipeline;
struct FBFStructuralProductsWorkingData;

class FBFBuildingStructureExtractor
{
public:
	FBFBuildingStructureExtractor(FBFStructuralProductsWorkingData& InWorking,
		const std::vector<std::shared_ptr<FBFStructuralFramesPipeline>>& InFramePipelines,
		const std::vector<std::shared_ptr<FBFNonStructuralWallsPipeline>>& InWallPipelines)
		: Working(InWorking)
		, FramePipelines(InFramePipelines)
		, WallPipelines(InWallPipelines)
	{
	}

	// A level with one side unpublished gets an empty block on that side holding the other
	// side's assemblies. The frame block is readied for the product stages, its element index
	// spanning its plan.
	void ExtractLevel(int32 LevelIndex);

	// Cleared by a level whose frames copy holds a simplified plan that never finished building.
	std::atomic<bool> bAllSimplifiedPlansValid = true;

private:
	FBFStructuralProductsWorkingData& Working;
	const std::vector<std::shared_ptr<FBFStructuralFramesPipeline>>& FramePipelines;
	const std::vector<std::shared_ptr<FBFNonStructuralWallsPipeline>>& WallPipelines;
};
