// FBFTributaryAreasStage: the tributary area of every load-collecting element of every level, per
// deck region: the columns inside the region are point sites, the beams and gravity walls the
// stretches of their lines that the region keeps. Worker stage.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"

struct FBFGravityPipelineData;

class FBFTributaryAreasStage : public FBFPipelineStage
{
public:
	explicit FBFTributaryAreasStage(FBFGravityPipelineData* InData)
		: Data(InData)
	{
	}

	void Reset() override {}
	bool RunsOffGameThread() const override { return true; }
	bool Execute(UBFBaseDataObject* Owner) override;

	FBFGravityPipelineData* Data = nullptr;
};
