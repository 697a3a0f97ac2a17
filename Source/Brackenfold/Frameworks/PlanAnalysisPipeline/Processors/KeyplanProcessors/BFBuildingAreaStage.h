// FBFBuildingAreaStage: the deck-boundary polylines of each key plan and the building's footprint
// area. Game-thread stage; so far it holds its place in the list and executes nothing.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFPipelineStage.h"

class FBFBuildingAreaStage : public FBFPipelineStage
{
public:
	void Reset() override {}
	bool RunsOffGameThread() const override { return false; }
	bool Execute(UBFBaseDataObject*) override { return true; }
};
