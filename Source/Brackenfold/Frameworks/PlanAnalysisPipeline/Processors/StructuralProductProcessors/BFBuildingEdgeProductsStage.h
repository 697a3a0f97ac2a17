// FBFBuildingEdgeProductsStage: edge products of one structure of each level. Worker stage; so far
// it holds its place in the list and executes nothing.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"

class FBFStructuralProductsPipelineData;

class FBFBuildingEdgeProductsStage : public FBFPipelineStage
{
public:
	FBFBuildingEdgeProductsStage(FBFStructuralProductsPipelineData* InData, bool bInNonStructuralWalls)
		: Data(InData)
		, bNonStructuralWalls(bInNonStructuralWalls)
	{
	}

	void Reset() override {}
	bool RunsOffGameThread() const override { return true; }
	bool Execute(UBFBaseDataObject*) override { return true; }

	FBFStructuralProductsPipelineData* Data = nullptr;
	// Which structure's edges: the structural frames' (false) or the non-structural walls'.
	bool bNonStructuralWalls = false;
};
