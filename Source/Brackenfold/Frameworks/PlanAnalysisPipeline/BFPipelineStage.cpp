#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"

#include "Platform/Tasks/Async.h"
#include "Platform/Tasks/GameThread.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPlanAnalysisPipeline.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/Brackenfold/Utils/BFDataUtils.h"
#include "Source/Brackenfold/Utils/BFUserActivityTracker.h"
#include "Source/Brackenfold/Utils/ProcessingPipeline/BFPipelineUtils.h"

#include <exception>

namespace
{
	FBFPipelineStage::FRunHook& RunHook()
	{
		static FBFPipelineStage::FRunHook* Hook = new FBFPipelineStage::FRunHook();
		return *Hook;
	}
}

FBFPipelineStage::~FBFPipelineStage()
{
	OnCompleted.Unbind();
	OnAborted.Unbind();
}

void FBFPipelineStage::SetRunHook(FRunHook Hook) { RunHook() = std::move(Hook); }

bool FBFPipelineStage::ShouldRunOffGameThread() const { return RunsOffGameThread() && !BFPipelineUtils::ShouldRunPipelinesOnGameThread(); }

void FBFPipelineStage::Run(TWeakObjectPtr<UBFBaseDataObject> Owner) { RunStep(Owner, /*bEnteredByHop=*/false); }

void FBFPipelineStage::RunStep(const TWeakObjectPtr<UBFBaseDataObject>& Owner, bool bEnteredByHop)
{
	bAborted = false;
	if (!ShouldRunOffGameThread())
	{
		FBFUserActivityTracker::MarkActivityIfInstalled();
		if (!BFDataUtils::IsValidAndNotDeleted(Owner.Get()))
		{
			OnAborted.ExecuteIfBound();
			return;
		}
	}
	if (const FRunHook& Hook = RunHook())
	{
		Hook(*this, bEnteredByHop);
	}
	// A stage that throws (out of memory on a huge plan, say) ends its run with a report; left to
	// escape a worker task, the exception would end the process.
	try
	{
		Execute(IsInGameThread() ? Owner.Get() : nullptr);
	}
	catch (const std::exception& Error)
	{
		BF_REPORT_FAILED_ASSERTION("An analysis stage failed and its run was ended: %s", Error.what());
		bAborted = true;
	}
	if (bAborted)
	{
		OnAborted.ExecuteIfBound();
		return;
	}
	if (Next != nullptr)
	{
		HandOver(Owner);
	}
	OnCompleted.ExecuteIfBound();
}

// The next stage runs inline on this side, or through one task on the other.
void FBFPipelineStage::HandOver(const TWeakObjectPtr<UBFBaseDataObject>& Owner)
{
	const bool bThere = Next->ShouldRunOffGameThread();
	if (ShouldRunOffGameThread() == bThere)
	{
		Next->RunStep(Owner, /*bEnteredByHop=*/false);
		return;
	}
	AsyncTask(bThere ? ENamedThreads::AnyBackgroundThreadNormalTask : ENamedThreads::GameThread,
		[Following = Next, Owner, Holder = Pipeline.lock()]() { Following->RunStep(Owner, /*bEnteredByHop=*/true); });
}
