// FBFLevelConnectorProductsStage: the connectors where beams meet columns, beams and walls on a
// level, and the structural errors where they cannot, per key-plan level group. Worker stage.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"

class FBFStructuralProductsPipelineData;

class FBFLevelConnectorProductsStage : public FBFPipelineStage
{
public:
	explicit FBFLevelConnectorProductsStage(FBFStructuralProductsPipelineData* InData)
		: Data(InData)
	{
	}

	void Reset() override {}
	bool RunsOffGameThread() const override { return true; }
	bool Execute(UBFBaseDataObject*) override;

	FBFStructuralProductsPipelineData* Data = nullptr;
};
