// FBFStructuralProductsPipelineManager: the structural-products pipelines, one per building.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFStructuralProductsPipeline.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineManager.h"

class UBFBuildingData;

class FBFStructuralProductsPipelineManager : public TBFPipelineManager<FBFStructuralProductsPipelineManager, FBFStructuralProductsPipeline>
{
public:
	// Runs the building's pipeline for the project of the building's data owner.
	void QueueBuilding(UBFBuildingData* Building, bool bPrune);
};
