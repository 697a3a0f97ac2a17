// FBFPipelineStage: one step of an analysis pipeline, either on the game thread (it may read and
// write data objects) or on a worker (it works on the pipeline's own data only). Running a stage
// executes it and passes on to the next one: inline when both run on the same side, else through
// one asynchronous hop.
#pragma once

#include "Platform/Core/Delegates/Delegate.h"
#include "Platform/Object/Pointers/WeakObjectPtr.h"

#include <functional>
#include <memory>

class FBFPlanAnalysisPipeline;
class UBFBaseDataObject;

class FBFPipelineStage
{
public:
	// Sees every stage just before it executes: whether a hop brought it there (else it runs
	// inline, inside the call of the stage before it, or is the first of its run). Tests and
	// benchmarks follow the runner through it.
	using FRunHook = std::function<void(const FBFPipelineStage& Stage, bool bEnteredByHop)>;

	virtual ~FBFPipelineStage();

	virtual void Reset() = 0;
	virtual bool RunsOffGameThread() const = 0;
	// The owner is the resolved key plan or building on the game thread, null on a worker.
	virtual bool Execute(UBFBaseDataObject* Owner) = 0;

	// Executes the stage and continues the chain; the last stage ends it with OnCompleted.
	void Run(TWeakObjectPtr<UBFBaseDataObject> Owner);
	// A worker stage runs on the game thread while bf.Debug.PipelinesOnGameThread is set.
	bool ShouldRunOffGameThread() const;

	// One hook for the process; an empty one removes it. Set it while no pipeline runs.
	static void SetRunHook(FRunHook Hook);

	// Bound by the pipeline on the last stage only.
	TDelegate<void()> OnCompleted;
	// Bound by the pipeline on every stage.
	TDelegate<void()> OnAborted;
	// The following stage; not owned.
	FBFPipelineStage* Next = nullptr;
	// Cleared before each execution; an Execute that cannot continue sets it.
	bool bAborted = false;
	// The pipeline whose list holds the stage. Each hop holds it, so a pipeline that its manager
	// dropped during a run lives until the run has ended.
	std::weak_ptr<FBFPlanAnalysisPipeline> Pipeline;

private:
	void RunStep(const TWeakObjectPtr<UBFBaseDataObject>& Owner, bool bEnteredByHop);
	void HandOver(const TWeakObjectPtr<UBFBaseDataObject>& Owner);
};
