// A stage that counts its runs, put into an owner's pipeline before the pipeline's first run, so a
// test sees each run a launch starts. On a worker it can be held until the test releases it.
#pragma once

#include "Platform/Tasks/GameThread.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"

#include <atomic>
#include <future>
#include <memory>

class FPipelineProbeStage : public FBFPipelineStage
{
public:
	explicit FPipelineProbeStage(bool bInOnWorker = false)
		: bOnWorker(bInOnWorker)
	{
	}

	void Reset() override {}
	bool RunsOffGameThread() const override { return bOnWorker; }
	bool Execute(UBFBaseDataObject* Owner) override
	{
		(void)Owner;
		if (bHold)
		{
			Entered.set_value();
			Release.get_future().wait();
		}
		++Runs;
		return true;
	}

	// The next execution waits for ReleaseHeld; WaitUntilHeld returns once it waits.
	void HoldNextRun()
	{
		bHold = true;
		Entered = {};
		Release = {};
	}
	void WaitUntilHeld() { Entered.get_future().wait(); }
	void ReleaseHeld()
	{
		bHold = false;
		Release.set_value();
	}

	std::atomic<int32> Runs = 0;

private:
	bool bOnWorker = false;
	std::atomic<bool> bHold = false;
	std::promise<void> Entered;
	std::promise<void> Release;
};

// The probe as the only stage of the owner's pipeline of that manager.
template <typename ManagerType>
std::shared_ptr<FPipelineProbeStage> ProbePipeline(ManagerType& Manager, UBFBaseDataObject* Owner, bool bOnWorker = false)
{
	auto Stage = std::make_shared<FPipelineProbeStage>(bOnWorker);
	Manager.GetOrCreatePipeline(Owner, /*bPrune=*/false)->Stages.push_back(Stage);
	return Stage;
}
