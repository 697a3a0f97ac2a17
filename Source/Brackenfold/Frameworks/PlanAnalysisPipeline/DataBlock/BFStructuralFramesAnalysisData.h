// FBFStructuralFramesAnalysisData: the data of a key plan's structural-frames or non-structural-
// walls pipeline.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFKeyplanAnalysisData.h"
#include "Source/Brackenfold/Utils/Analysis/BFProductAssemblyIndex.h"

class FBFStructuralFramesAnalysisData : public FBFKeyplanAnalysisData
{
public:
	FBFStructuralFramesAnalysisData()
	{
		InputSets[0] = std::make_shared<FBFKeyplanInputSet>();
		InputSets[1] = std::make_shared<FBFKeyplanInputSet>();
	}

	void ResetData() override
	{
		FBFKeyplanAnalysisData::ResetData();
		BayChanges.Reset();
	}

	// The structural bays collected by the run, with their outlines, signatures and areas.
	FBFProductAssemblyIndex BayChanges;
	bool bBaysChanged = false;
	// Whether the pipeline's results were published when the run collected its inputs.
	bool bBayResultFlag = false;
};
