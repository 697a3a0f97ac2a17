// FBFPlanAnalysisPipeline: the analysis of one owner (a key plan or a building) as an ordered list
// of stages. Pipelines are long-lived: every relevant edit calls Run on the same object, which
// reuses the stages and the data of the previous run. A Run during a run only asks for one more
// run, which starts on the game thread after the current run's errors were integrated.
//
// Always made as a shared object: the tasks of a run (each hop between the game thread and the
// workers, and the completion) hold a reference, so a run outlives its manager's entry.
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
	// A stage aborted the run; CompleteRun(false) follows.
	virtual void HandleAbort() {}

	// Starts a run for the owner found in the project, or, while one runs, asks for one more.
	// False when the project is not valid or the owner is not found in it; either way the project
	// is kept for the next run. Game thread only.
	bool Run(UBFProjectData* Project);
	// Ends a run, on the thread of the last or the aborting stage: integrating the errors and the
	// rerun are handed to the game thread.
	void CompleteRun(bool bSucceeded);

	bool IsRunning() const { return bRunning; }
	bool IsRerunRequested() const { return bRerunRequested; }
	bool AreStagesBuilt() const { return bStagesBuilt; }
	bool IsResetRequested() const { return bResetRequested; }
	const TWeakObjectPtr<UBFProjectData>& GetProjectData() const { return ProjectData; }
	// The class of the owners of this kind of pipeline.
	virtual const UClass* GetOwnerClass() const = 0;

	FBFDataObjectKey OwnerKey;
	// The stages in run order. Stages put here before the first run stand in for the kind's list
	// (tests watch a run through them); otherwise the first run builds the list.
	std::vector<std::shared_ptr<FBFPipelineStage>> Stages;
	// Collects the errors of a run; null when the pipeline integrates none.
	FBFPipelineErrorList* ErrorList = nullptr;

protected:
	// Appends the kind's stages in run order, handing each its part of the pipeline's data, and
	// may set ErrorList.
	virtual void BuildStages() = 0;
	virtual void ResetData() {}

private:
	UBFBaseDataObject* ResolveOwner() const;
	void ResetStages();
	void LinkStages();
	void CompleteOnGameThread(bool bSucceeded);

	TWeakObjectPtr<UBFProjectData> ProjectData;
	bool bStagesBuilt = false;
	bool bResetRequested = false;
	bool bRerunRequested = false;
	// Read by Run and by pruning; set from the start of a run until its completion ran on the game
	// thread.
	std::atomic<bool> bRunning = false;
};
