// FBFNonStructuralWallsPipeline: the frame analysis over the non-structural walls of a key plan.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFStructuralFramesPipeline.h"

class FBFNonStructuralWallsPipeline : public FBFStructuralFramesPipeline
{
public:
	FBFNonStructuralWallsPipeline()
		: FBFStructuralFramesPipeline(static_cast<uint64>(EBFPolylineAttributes::NonstructuralWallsPipelineInput))
	{
	}

	bool IsStructural() const override { return false; }
};
