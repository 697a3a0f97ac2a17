/*
 * Passes tool and load notices on to the analysis pipelines, which singleton managers keep per key
 * plan or per building. Nothing is stored here: each call asks the manager for the pipeline and
 * notifies it at once.
 */
#include "Source/Brackenfold/Utils/ProcessingPipeline/BFPipelineUtils.h"

#include "Platform/Tasks/TaskSwitches.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFDeckRegionsPipelineManager.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFSpacesPipelineManager.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFStructuralProductsPipelineManager.h"

namespace BFPipelineUtils
{
	bool ShouldRunPipelinesOnGameThread() { return FTaskSwitches::ArePipelinesOnGameThread(); }

	void NotifyKeyPlanToolStarted(UBFKeyPlanData* KeyPlan)
	{
		FBFSpacesPipelineManager::Get().GetOrCreatePipeline(KeyPlan, /*bPrune=*/true)->PostToolStarted();
		FBFDeckRegionsPipelineManager::Get().GetOrCreatePipeline(KeyPlan, /*bPrune=*/true)->PostToolStarted();
	}

	void NotifyKeyPlanToolEnded(UBFKeyPlanData* KeyPlan)
	{
		// Same order as at the start. A pipeline first made here gets the end notice without
		// having had the start notice.
		FBFSpacesPipelineManager::Get().GetOrCreatePipeline(KeyPlan, /*bPrune=*/true)->PostToolEnded();
		FBFDeckRegionsPipelineManager::Get().GetOrCreatePipeline(KeyPlan, /*bPrune=*/true)->PostToolEnded();
	}

	void MarkProjectJustLoaded(UBFProjectData* Project)
	{
		if (Project == nullptr)
		{
			return;
		}
		for (const TObjectPtr<UBFBuildingData>& Building : Project->BuildingDesigns)
		{
			// Empty entries in the building list are skipped; the remaining buildings are still
			// marked.
			if (Building != nullptr)
			{
				FBFStructuralProductsPipelineManager::Get().GetOrCreatePipeline(Building.Get(), /*bPrune=*/true)->MarkProjectJustLoaded();
			}
		}
	}
}
