// FBFPlanAnalysisPipeline: the analysis of one owner (a key plan or a building) as an ordered list
// of stages. Pipelines are long-lived: every relevant edit calls Run on the same object, which
// reuses the stages of the previous run. A Run during a run only asks for one more run, which
// starts on the game thread after the current run's errors were integrated.
#pragma once

#include "Platform/Object/Pointers/WeakObjectPtr.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"
#include "Source/Brackenfold/Utils/BFDataObjectKey.h"

#include <atomic>
#include <memory>
#include <vector>

class FBFPipelineErrorList;
class UBFBaseDataObject;
class UBFProjectData;
class UClass;

class FBFPlanAnalysisPipeline : public std::enable_shared_from_this<FBFPlanAnalysisPipeline>
{
public:
	virtual ~FBFPlanAnalysisPipeline() = default;

	// The next run resets the data and every stage first.
	virtual void RequestReset() { bResetRequested = true; }
	// A stage aborted the run; FinishRun(false) follows.
	virtual void HandleAbort() {}

	// Starts a run for the owner found in the project, or, while one runs, asks for one more.
	// False when the project is not valid or the owner is not found in it; either way the project
	// is kept for the next run.
	bool Run(UBFProjectData* Project);
	// Ends a run, on the thread of the last or the aborting stage: integrating the errors and the
	// rerun are handed to the game thread.
	void FinishRun(bool bSucceeded);

	bool IsRunning() const { return bRunning; }
	bool IsRerunRequested() const { return bRerunRequested; }
	const TWeakObjectPtr<UBFProjectData>& GetProjectData() const { return ProjectData; }
	// The class of the owners of this kind of pipeline.
	virtual const UClass* GetOwnerClass() const = 0;

	FBFDataObjectKey OwnerKey;
	std::vector<std::shared_ptr<FBFPipelineStage>> Stages;
	// Collects the errors of a run; null when the pipeline integrates none.
	FBFPipelineErrorList* ErrorList = nullptr;

protected:
	// Appends the stages in run order and may set ErrorList.
	virtual void BuildStages() {}
	virtual void ResetData() {}

private:
	UBFBaseDataObject* ResolveOwner() const;
	void LinkStages();
	void CompleteOnGameThread(bool bSucceeded);

	TWeakObjectPtr<UBFProjectData> ProjectData;
	bool bStagesBuilt = false;
	bool bResetRequested = false;
	bool bRerunRequested = false;
	// Read by Run and by pruning while a finishing stage may be on a worker.
	std::atomic<bool> bRunning = false;
	// Keeps the pipeline, its stages and its data alive from the start of a run until its
	// completion ran on the game thread, whatever its manager does meanwhile.
	std::shared_ptr<FBFPlanAnalysisPipeline> SelfWhileRunning;
};
