#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/GravityProcessors/BFPublishTakedownGraphStage.h"

#include "Source/Brackenfold/Data/BFAppState.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Frameworks/Localhub/BFLocalhubUpdateQueue.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFGravityPipelineData.h"

#include <algorithm>

namespace
{
// Whether the project's list holds an error of the building from another run than gravity's.
bool HasBuildingErrors(const UBFBaseDataObject* Building)
{
	const UBFProjectData* Project = Building != nullptr ? Building->GetProjectData(false) : nullptr;
	if (Project == nullptr || Project->AppState == nullptr)
	{
		return false;
	}
	const std::vector<FBFPipelineError>* Errors = Project->AppState->ErrorList.Errors.Find(Building->GetObjectId());
	return Errors != nullptr && std::any_of(Errors->begin(), Errors->end(), [](const FBFPipelineError& Error) {
		return Error.SourceKind != FBFPublishTakedownGraphStage::GravitySourceKind;
	});
}
}

bool FBFPublishTakedownGraphStage::Execute(UBFBaseDataObject* Owner)
{
	if (HasBuildingErrors(Owner) || Data->Report.bHasMessages)
	{
		Data->Report.RaiseErrorListMessage();
		Data->Report.SendFailureUpdate();
		bAborted = true;
		return true;
	}
	if (Data->Update != nullptr)
	{
		FBFLocalhubUpdateQueue::Get().EnqueueGravityTakeDownGraphUpdate(Data->Update);
	}
	return true;
}
