// FBFBuildingAreaPipeline: works out the footprint and area polygons of a building.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPlanAnalysisPipeline.h"

class FBFBuildingAreaPipeline : public FBFPlanAnalysisPipeline
{
public:
	static const UClass* StaticOwnerClass();
	const UClass* GetOwnerClass() const override { return StaticOwnerClass(); }
};
