// FBFGravityPipeline: solves the gravity load path of a building.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPlanAnalysisPipeline.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFGravityPipelineData.h"

class FBFGravityPipeline : public FBFPlanAnalysisPipeline
{
public:
	// Static so that the manager can look up owners without having a pipeline at hand.
	static const UClass* StaticOwnerClass();
	const UClass* GetOwnerClass() const override { return StaticOwnerClass(); }

	// ErrorList points into this member, so it must stay in place.
	FBFGravityPipelineData Data;

protected:
	void BuildStages() override;
};
