// FBFSpacesPipeline: works out the spaces of a key plan.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFIntegratingPipeline.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineInputQueue.h"

class FBFSpacesPipeline : public FBFIntegratingPipeline
{
public:
	static const UClass* StaticOwnerClass();
	const UClass* GetOwnerClass() const override { return StaticOwnerClass(); }

	// The key plan's tool-use records.
	FBFPipelineInputQueue InputQueue;
};
