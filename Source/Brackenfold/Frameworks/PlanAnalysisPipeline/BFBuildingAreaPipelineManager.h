// FBFBuildingAreaPipelineManager: the building-area pipelines, one per building.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFBuildingAreaPipeline.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineManager.h"

class UBFBuildingData;

class FBFBuildingAreaPipelineManager : public TBFPipelineManager<FBFBuildingAreaPipelineManager, FBFBuildingAreaPipeline>
{
public:
	// Runs the building's pipeline for the project of the building's data owner.
	void QueueBuilding(UBFBuildingData* Building, bool bPrune);
};
