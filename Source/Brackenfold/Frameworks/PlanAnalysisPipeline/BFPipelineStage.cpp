#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"

#include "Platform/Tasks/Async.h"
#include "Platform/Tasks/GameThread.h"
#include "Platform/Tasks/TaskSwitches.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"

FBFPipelineStage::~FBFPipelineStage()
{
	OnCompleted.Unbind();
	OnAborted.Unbind();
}

bool FBFPipelineStage::ShouldRunOffGameThread() const
{
	return FTaskSwitches::ShouldRunOffGameThread(RunsOffGameThread());
}

void FBFPipelineStage::Run(TWeakObjectPtr<UBFBaseDataObject> Owner)
{
	bAborted = false;
	const bool bOnGameThread = IsInGameThread();
	if (!ShouldRunOffGameThread() && !IsValid(Owner.Get()))
	{
		OnAborted.ExecuteIfBound();
		return;
	}
	Execute(bOnGameThread ? Owner.Get() : nullptr);
	if (bAborted)
	{
		OnAborted.ExecuteIfBound();
		return;
	}
	if (Next != nullptr)
	{
		const bool bHere = ShouldRunOffGameThread();
		const bool bThere = Next->ShouldRunOffGameThread();
		if (bHere == bThere)
		{
			Next->Run(Owner);
		}
		else
		{
			FBFPipelineStage* Following = Next;
			AsyncTask(bThere ? ENamedThreads::AnyBackgroundThreadNormalTask : ENamedThreads::GameThread,
				[Following, Owner]() { Following->Run(Owner); });
		}
	}
	OnCompleted.ExecuteIfBound();
}
