// FBFTributaryLoadPiecesStage: splits the tributary areas into load pieces. Game-thread stage; so
// far it holds its place in the list and executes nothing.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"

struct FBFGravityPipelineData;

class FBFTributaryLoadPiecesStage : public FBFPipelineStage
{
public:
	explicit FBFTributaryLoadPiecesStage(FBFGravityPipelineData* InData)
		: Data(InData)
	{
	}

	void Reset() override {}
	bool RunsOffGameThread() const override { return false; }
	bool Execute(UBFBaseDataObject*) override { return true; }

	FBFGravityPipelineData* Data = nullptr;
};
