// FBFStructuralProductsPipeline: places the structural products of a building and their instances
// per level, from the published frames and walls results of each level's key plan.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFIntegratingPipeline.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFStructuralProductsPipelineData.h"

class FBFStructuralProductsPipeline : public FBFIntegratingPipeline
{
public:
	static const UClass* StaticOwnerClass();
	const UClass* GetOwnerClass() const override { return StaticOwnerClass(); }

	// The project was just rebuilt from the shared document. Game thread; starts no run.
	void MarkProjectJustLoaded();
	bool IsProjectJustLoaded();

	FBFStructuralProductsPipelineData Data;

protected:
	void BuildStages() override;
};
