// FBFBuildingAreaPipeline: works out the deck boundaries and the footprint area of a building, in
// one game-thread stage.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPlanAnalysisPipeline.h"

class FBFBuildingAreaPipeline : public FBFPlanAnalysisPipeline
{
public:
	static const UClass* StaticOwnerClass();
	const UClass* GetOwnerClass() const override { return StaticOwnerClass(); }

protected:
	void BuildStages() override;
};
