// FBFExtractBuildingStructureStage: the first stage of a building's structural products. It resets
// the working data for the building's levels and fills it with everything the worker stages need,
// so that no later stage touches a data object: each level's copy of its key plan's frames and
// walls results, the levels grouped by key plan, the deck regions, the library's products and
// variants, the instances and overrides the levels held, the level ids and elevations.
// Game-thread stage; ends the run while a level has neither frames nor walls results.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstanceOverrideProperties.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"

#include <memory>
#include <vector>

class FBFNonStructuralWallsPipeline;
class FBFStructuralFramesPipeline;
class FBFStructuralProductsPipelineData;
class UBFBuildingData;
class UBFLevelData;

class FBFExtractBuildingStructureStage : public FBFPipelineStage
{
public:
	explicit FBFExtractBuildingStructureStage(FBFStructuralProductsPipelineData* InData)
		: Data(InData)
	{
	}

	void Reset() override {}
	bool RunsOffGameThread() const override { return false; }
	bool Execute(UBFBaseDataObject* Owner) override;

	// Per level: the snapshots of its key plan's deck regions, and the instances and overrides its
	// calculated plan holds. Each runs in a parallel loop over the levels.
	void CaptureDeckRegions(int32 LevelIndex);
	void CapturePreviousInstances(int32 LevelIndex);

	FBFStructuralProductsPipelineData* Data = nullptr;

private:
	// Finds each level's frames and walls pipelines; false when a level has neither results.
	bool FindPipelines(bool& bOutResultsCurrent);
	void GroupLevelsByKeyPlan();
	void CaptureElevations(UBFBuildingData& Building);

	// The run's levels and what Execute gathers for them; emptied when it returns.
	std::vector<TObjectPtr<UBFLevelData>> Levels;
	std::vector<std::shared_ptr<FBFStructuralFramesPipeline>> FramePipelines;
	std::vector<std::shared_ptr<FBFNonStructuralWallsPipeline>> WallPipelines;
	std::vector<TMap<FGuid, FBFProductInstanceOverrideProperties>> LevelOverrides;
};
