/*
 * Owns the working record of the current run and swaps it for a new one when a run starts, while
 * the fields that outlive a run stay as they are.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFStructuralProductsPipelineData.h"

#include "Platform/Tasks/Async.h"

#include <algorithm>
#include <utility>

FBFStructuralProductsPipelineData::FBFStructuralProductsPipelineData()
	: WorkingData(std::make_unique<FBFStructuralProductsWorkingData>())
{
}

FBFStructuralProductsPipelineData::~FBFStructuralProductsPipelineData() = default;

void FBFStructuralProductsPipelineData::ResetWorkingData(int32 LevelCount)
{
	// The task owns the old record from the start, so it is freed whether or not the task runs.
	AsyncTask(ENamedThreads::AnyBackgroundThreadNormalTask, [Old = std::move(WorkingData)]() mutable { Old.reset(); });
	// The move above left the pointer null, so the new record is made at once.
	WorkingData = std::make_unique<FBFStructuralProductsWorkingData>();

	// A negative count becomes 0.
	const std::size_t Count = static_cast<std::size_t>(std::max(LevelCount, 0));
	FBFStructuralProductsWorkingData& Working = *WorkingData;
	Working.FrameLevelData.reserve(Count);
	Working.WallLevelData.reserve(Count);
	Working.DeckRegionsByLevel.reserve(Count);
	Working.LevelIds.reserve(Count);
	// These three arrays can be indexed by level straight away; the others only get room and stay
	// empty until appended to.
	Working.FrameLevelData.resize(Count);
	Working.WallLevelData.resize(Count);
	Working.DeckRegionsByLevel.resize(Count);
	Working.KeyPlanLevelGroups.reserve(Count);
	Working.LevelElevations.reserve(Count);
	Working.PreviousInstancePools.reserve(Count);
	Errors.Reset();
}
