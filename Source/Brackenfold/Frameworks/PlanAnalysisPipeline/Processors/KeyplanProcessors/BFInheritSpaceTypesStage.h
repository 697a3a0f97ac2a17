// FBFInheritSpaceTypesStage: gives each calculated space the type of the seed it overlaps most.
// Worker stage; so far it holds its place in the list and executes nothing.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"

class FBFSpacesAnalysisData;

class FBFInheritSpaceTypesStage : public FBFPipelineStage
{
public:
	explicit FBFInheritSpaceTypesStage(FBFSpacesAnalysisData* InData)
		: Data(InData)
	{
	}

	void Reset() override {}
	bool RunsOffGameThread() const override { return true; }
	bool Execute(UBFBaseDataObject*) override { return true; }

	FBFSpacesAnalysisData* Data = nullptr;
};
