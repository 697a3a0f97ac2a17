// FBFPublishTakedownGraphStage: hands the update to the local hub update queue, or a failure
// update when the run raised messages or the building has errors in the project's list. The
// gravity run's own errors (source kind 3) do not count there: they are this run's findings, and
// counting them would keep every later run from publishing even once the model is fixed.
// Game-thread stage.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFTakedownReport.h"

struct FBFGravityPipelineData;

class FBFPublishTakedownGraphStage : public FBFPipelineStage
{
public:
	explicit FBFPublishTakedownGraphStage(FBFGravityPipelineData* InData)
		: Data(InData)
	{
	}

	void Reset() override {}
	bool RunsOffGameThread() const override { return false; }
	bool Execute(UBFBaseDataObject* Owner) override;

	// The source kind of the gravity run's own errors.
	static constexpr uint8 GravitySourceKind = FBFTakedownReport::GravitySourceKind;

	FBFGravityPipelineData* Data = nullptr;
};
