// Shared by the pipeline tests: a trace of the stages a run executes (through the runner's hook),
// a stage whose side and body a test chooses, and pumping until every task of a run has run.
#pragma once

#include "Platform/Core/Misc/ConsoleManager.h"
#include "Platform/Tasks/Async.h"
#include "Platform/Tasks/GameThread.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"

#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <thread>
#include <typeindex>
#include <vector>

// Runs worker and game-thread tasks until neither has anything left.
inline void RunAllPipelineTasks()
{
	do
	{
		WaitForBackgroundTasks();
	} while (ProcessGameThreadTasks() > 0 || HasPendingGameThreadTasks());
}

inline void SetPipelinesOnGameThread(bool bOn)
{
	IConsoleVariable* Variable = IConsoleManager::Get().FindConsoleVariable("bf.Debug.PipelinesOnGameThread");
	ASSERT_NE(Variable, nullptr);
	ASSERT_TRUE(Variable->Set(bOn, ECVF_SetByConsole));
}

// One executed stage as the runner's hook saw it.
struct FStageVisit
{
	const FBFPipelineStage* Stage = nullptr;
	std::type_index Class = typeid(void);
	bool bOnGameThread = false;
	bool bEnteredByHop = false;
	std::thread::id Thread;
};

// Installs the hook for its lifetime and records every visit, from whichever thread.
class FStageTrace
{
public:
	FStageTrace()
	{
		FBFPipelineStage::SetRunHook([this](const FBFPipelineStage& Stage, bool bEnteredByHop) {
			std::lock_guard Guard(Lock);
			Visits.push_back({&Stage, typeid(Stage), IsInGameThread(), bEnteredByHop, std::this_thread::get_id()});
		});
	}
	~FStageTrace() { FBFPipelineStage::SetRunHook({}); }

	std::vector<FStageVisit> Take()
	{
		std::lock_guard Guard(Lock);
		return std::exchange(Visits, {});
	}

	static int32 CountHops(const std::vector<FStageVisit>& Visits)
	{
		int32 Hops = 0;
		for (const FStageVisit& Visit : Visits)
		{
			Hops += Visit.bEnteredByHop ? 1 : 0;
		}
		return Hops;
	}

private:
	std::mutex Lock;
	std::vector<FStageVisit> Visits;
};

// A stage on the chosen side whose body the test gives; it records the owner it was given.
class FScriptedStage : public FBFPipelineStage
{
public:
	using FBody = std::function<void(FScriptedStage& Stage, UBFBaseDataObject* Owner)>;

	explicit FScriptedStage(bool bInOnWorker, FBody InBody = {})
		: bOnWorker(bInOnWorker)
		, Body(std::move(InBody))
	{
	}

	void Reset() override { ++Resets; }
	bool RunsOffGameThread() const override { return bOnWorker; }
	bool Execute(UBFBaseDataObject* Owner) override
	{
		Owners.push_back(Owner);
		if (Body)
		{
			Body(*this, Owner);
		}
		return true;
	}

	// Written by one stage execution at a time.
	std::vector<UBFBaseDataObject*> Owners;
	int32 Resets = 0;

private:
	bool bOnWorker = false;
	FBody Body;
};
