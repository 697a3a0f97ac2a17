// BFPipelineStageLists: what the stage lists of the pipeline kinds share.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"

#include <memory>
#include <utility>
#include <vector>

class FBFKeyplanAnalysisData;

namespace BFPipelineStageLists
{
	using FStages = std::vector<std::shared_ptr<FBFPipelineStage>>;

	template <typename StageType, typename... ArgTypes> void Add(FStages& Stages, ArgTypes&&... Args)
	{
		Stages.push_back(std::make_shared<StageType>(std::forward<ArgTypes>(Args)...));
	}

	// The worker stages after a key plan's input collection: change detection, coincident nodes and
	// crossings (reported as errors with bReportErrors).
	void AddPlanChangeStages(FStages& Stages, FBFKeyplanAnalysisData* Data, bool bReportErrors);
	// The worker stages from the simplified plan to the faces with their holes.
	void AddFaceStages(FStages& Stages, FBFKeyplanAnalysisData* Data);
}
