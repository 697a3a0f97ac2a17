// How the building-keyed managers launch a building's pipeline.
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFBuildingAreaPipelineManager.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFGravityPipelineManager.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFStructuralProductsPipelineManager.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"

namespace
{
// Returns what the pipeline's Run returns: true when a run began or, with one already going, when
// a rerun was noted for its end; false when the building is not found in its project.
template <typename ManagerType>
bool RunForBuilding(ManagerType& Manager, UBFBuildingData* Building, bool bPrune)
{
	// A null building would otherwise get a pipeline created under the zero key, and
	// GetProjectData is called on it below.
	if (Building == nullptr)
	{
		return false;
	}
	// The temporary pointer holds the pipeline until Run returns.
	return Manager.GetOrCreatePipeline(Building, bPrune)->Run(Building->GetProjectData(/*bThroughDataOwner=*/true));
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

bool UBFBuildingData::RequestGravityUpdate(UBFBaseDataObject* Object)
{
	UBFBuildingData* Building = Cast<UBFBuildingData>(Object);
	// Cast gives null for a null object as well as for another class, so both are reported.
	if (Building == nullptr)
	{
		BF_REPORT_FAILED_ASSERTION("Gravity update requested for %s, which is not a building", Object != nullptr ? Object->GetName().c_str() : "nothing");
		return false;
	}
	return RunForBuilding(FBFGravityPipelineManager::Get(), Building, /*bPrune=*/true);
}
