// FBFStructuralProductsPipeline: places the structural products of a building and their instances
// per level.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFIntegratingPipeline.h"

class FBFStructuralProductsPipeline : public FBFIntegratingPipeline
{
public:
	static const UClass* StaticOwnerClass();
	const UClass* GetOwnerClass() const override { return StaticOwnerClass(); }
	void HandleAbort() override { FinishIntegration(); }
};
