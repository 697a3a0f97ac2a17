/*
 * Ends the gravity run by queueing the update that FBFTakedownGraphUpdateStage left in the data,
 * or by sending a failure update. Failure is signalled through bAborted; the return value is true
 * either way.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/GravityProcessors/BFPublishTakedownGraphStage.h"

#include "Source/Brackenfold/Frameworks/Localhub/BFLocalhubUpdateQueue.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFGravityPipelineData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/GravityProcessors/BFGravityInputsStage.h"

bool FBFPublishTakedownGraphStage::Execute(UBFBaseDataObject* Owner)
{
	if (FBFGravityInputsStage::HasBuildingErrors(Owner) || Data->Report.bHasMessages)
	{
		Data->Report.RaiseErrorListMessage();
		Data->Report.SendFailureUpdate();
		bAborted = true;
		return true;
	}
	// Without an update nothing is queued and the run is not aborted.
	if (Data->Update != nullptr)
	{
		FBFLocalhubUpdateQueue::Get().EnqueueGravityTakeDownGraphUpdate(Data->Update);
	}
	return true;
}
