#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPlanAnalysisPipeline.h"

#include "Platform/Tasks/Async.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Utils/BFDataUtils.h"
#include "Source/Brackenfold/Utils/ProcessingPipeline/BFPipelineErrorList.h"

UBFBaseDataObject* FBFPlanAnalysisPipeline::ResolveOwner() const
{
	UBFProjectData* Project = ProjectData.Get();
	if (!BFDataUtils::IsValidAndNotDeleted(Project) || !OwnerKey.IsValid())
	{
		return nullptr;
	}
	return BFDataUtils::FindObjectByGuid(Project, OwnerKey.GetId(), GetOwnerClass());
}

bool FBFPlanAnalysisPipeline::Run(UBFProjectData* Project)
{
	ProjectData = Project;
	if (ResolveOwner() == nullptr)
	{
		return false;
	}
	if (bRunning)
	{
		bRerunRequested = true;
		return true;
	}
	bRerunRequested = false;
	bRunning = true;
	if (bResetRequested)
	{
		ResetData();
		ResetStages();
		bResetRequested = false;
	}
	if (!bStagesBuilt)
	{
		if (Stages.empty())
		{
			BuildStages();
		}
		LinkStages();
		bStagesBuilt = true;
	}
	if (Stages.empty())
	{
		CompleteRun(true);
		return true;
	}
	Stages.front()->Run(TWeakObjectPtr<UBFBaseDataObject>(ResolveOwner()));
	return true;
}

void FBFPlanAnalysisPipeline::ResetStages()
{
	for (const std::shared_ptr<FBFPipelineStage>& Stage : Stages)
	{
		const std::shared_ptr<FBFPipelineStage> Held = Stage;
		Held->Reset();
	}
}

void FBFPlanAnalysisPipeline::LinkStages()
{
	for (std::size_t Index = 0; Index < Stages.size(); ++Index)
	{
		FBFPipelineStage& Stage = *Stages[Index];
		Stage.Next = Index + 1 < Stages.size() ? Stages[Index + 1].get() : nullptr;
		Stage.Pipeline = weak_from_this();
		// A stage runs only while a task of its run or the caller of Run holds the pipeline.
		Stage.OnAborted.BindLambda([this]() {
			HandleAbort();
			CompleteRun(false);
		});
	}
	if (!Stages.empty())
	{
		Stages.back()->OnCompleted.BindLambda([this]() { CompleteRun(true); });
	}
}

void FBFPlanAnalysisPipeline::CompleteRun(bool bSucceeded)
{
	// The running flag stays set until the completion ran: a Run meanwhile asks for the one rerun
	// that follows the integration of this run's errors, instead of starting a run that writes
	// into the list being integrated.
	AsyncTask(ENamedThreads::GameThread, [Self = shared_from_this(), bSucceeded]() { Self->CompleteOnGameThread(bSucceeded); });
}

void FBFPlanAnalysisPipeline::CompleteOnGameThread(bool bSucceeded)
{
	UBFProjectData* Project = ProjectData.Get();
	if (!IsValid(Project))
	{
		bRunning = false;
		return;
	}
	if (ErrorList != nullptr)
	{
		ErrorList->IntegrateErrors(ProjectData, bSucceeded);
	}
	bRunning = false;
	if (bRerunRequested)
	{
		Run(Project);
	}
}
