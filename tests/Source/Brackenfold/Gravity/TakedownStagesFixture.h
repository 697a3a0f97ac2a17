// The pipeline data of a takedown run set up by hand, as the inputs stage leaves it, for the tests
// of the stages after it.
#pragma once

#include "Source/Brackenfold/Frameworks/Localhub/BFLocalhubUpdateQueue.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFGravityPipelineData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/GravityProcessors/BFStructuralElementLinksStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/GravityProcessors/BFTakedownGraphUpdateStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/GravityProcessors/BFTakedownLinksStage.h"
#include "Source/Brackenfold/Utils/BFInitializedSingleton.h"
#include "tests/Source/Brackenfold/Gravity/GravityTestSupport.h"

#include <memory>
#include <vector>

namespace GravityTest
{
// Sets the data up for the given levels as the inputs stage does, in the memory of its last run.
inline void FillAsTheInputsStage(FBFGravityPipelineData& Data, const std::vector<std::vector<FBFProductInstance>>& Levels)
{
	Data.Reset(static_cast<int32>(Levels.size()));
	Data.BuildingId = FGuid(9, 9, 9, 9);
	Data.ProductInstancesLastUpdatedAt = 42;
	Data.Report.BuildingId = Data.BuildingId;
	Data.Report.ProductInstancesLastUpdatedAt = Data.ProductInstancesLastUpdatedAt;
	SetUpErrorList(Data.Report.Errors);
	for (size_t Level = 0; Level < Levels.size(); ++Level)
	{
		FBFProductInstancePool Plan;
		for (const FBFProductInstance& Instance : Levels[Level])
		{
			Plan.Add(Instance);
		}
		Data.AddLevelInstances(Levels[Level].empty() ? nullptr : &Plan, nullptr);
		Data.LevelIds.push_back(FGuid(0, 0, 0, static_cast<uint32>(Level + 1)));
	}
}

// The pipeline data of a building whose levels hold the given instances, as the inputs stage
// leaves it, and the update queue the stages hand their updates to.
class FTakedownStages
{
public:
	explicit FTakedownStages(const std::vector<std::vector<FBFProductInstance>>& Levels)
	{
		BFInitializedSingleton<FBFLocalhubUpdateQueue>::Initialize(Queue);
		FillAsTheInputsStage(Data, Levels);
	}

	// Stage 2, then, unless it ended the run, stages 5 and 6. True when the run went on.
	bool Run()
	{
		FBFTakedownLinksStage Links(&Data);
		Links.Execute(nullptr);
		if (Links.bAborted)
		{
			return false;
		}
		FBFStructuralElementLinksStage(&Data).Execute(nullptr);
		FBFTakedownGraphUpdateStage(&Data).Execute(nullptr);
		return true;
	}

	std::vector<int32> ErrorCodes() const
	{
		std::vector<int32> Codes;
		for (const FBFPipelineError& Error : AllErrors(Data.Report.Errors))
		{
			Codes.push_back(Error.Code);
		}
		return Codes;
	}

	std::shared_ptr<FBFLocalhubUpdateQueue> Queue = std::make_shared<FBFLocalhubUpdateQueue>();
	FBFGravityPipelineData Data;
};
}
