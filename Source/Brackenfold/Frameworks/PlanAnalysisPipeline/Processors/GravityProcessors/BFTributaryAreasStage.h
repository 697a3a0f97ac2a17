// FBFTributaryAreasStage: tributary areas of the supports, from their Voronoi cells. Worker stage;
// so far it holds its place in the list and executes nothing.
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
	bool Execute(UBFBaseDataObject*) override { return true; }

	FBFGravityPipelineData* Data = nullptr;
};
