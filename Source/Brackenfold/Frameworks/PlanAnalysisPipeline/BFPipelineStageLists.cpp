/*
 * Appends the runs of stages that key plan pipelines have in common. Stages execute in the order
 * they were added, so a pipeline gets its sequence from where it calls these functions among its
 * own Add calls. The stages added here are given the same Data pointer, which must outlive the
 * list.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStageLists.h"

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFBuildLoopHierarchyStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFBuildSimplifiedPlanStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFCollectFacesStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFDetectPlanChangesStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFExtractEdgeLoopsStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFFindCoincidentNodesStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFFindIntersectionsStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFHalfEdgeExtractor.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFTraceEdgeLoopsStage.h"

namespace BFPipelineStageLists
{
	void AddPlanChangeStages(FStages& Stages, FBFKeyplanAnalysisData* Data, bool bReportErrors)
	{
		Add<FBFDetectPlanChangesStage>(Stages, Data);
		Add<FBFFindCoincidentNodesStage>(Stages, Data);
		// Only the crossings stage receives the flag; the deck-regions pipeline, for example,
		// passes false.
		Add<FBFFindIntersectionsStage>(Stages, Data, bReportErrors);
	}

	// Call it after AddPlanChangeStages, as the deck-regions pipeline does. Being worker stages,
	// these run inline one after another without a hop between them.
	void AddFaceStages(FStages& Stages, FBFKeyplanAnalysisData* Data)
	{
		Add<FBFBuildSimplifiedPlanStage>(Stages, Data);
		Add<FBFHalfEdgeExtractor>(Stages, Data);
		Add<FBFTraceEdgeLoopsStage>(Stages, Data);
		Add<FBFExtractEdgeLoopsStage>(Stages, Data);
		Add<FBFBuildLoopHierarchyStage>(Stages, Data);
		Add<FBFCollectFacesStage>(Stages, Data);
	}
}
