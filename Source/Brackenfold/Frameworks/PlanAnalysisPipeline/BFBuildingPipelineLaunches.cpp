// How the building-keyed managers launch a building's pipeline.
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFBuildingAreaPipelineManager.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFStructuralProductsPipelineManager.h"

namespace
{
template <typename ManagerType>
void RunForBuilding(ManagerType& Manager, UBFBuildingData* Building, bool bPrune)
{
	if (Building != nullptr)
	{
		Manager.GetOrCreatePipeline(Building, bPrune)->Run(Building->GetProjectData(/*bThroughDataOwner=*/true));
	}
}
}

void FBFBuildingAreaPipelineManager::QueueBuilding(UBFBuildingData* Building, bool bPrune)
{
	RunForBuilding(*this, Building, bPrune);
}

void FBFStructuralProductsPipelineManager::QueueBuilding(UBFBuildingData* Building, bool bPrune)
{
	RunForBuilding(*this, Building, bPrune);
}
