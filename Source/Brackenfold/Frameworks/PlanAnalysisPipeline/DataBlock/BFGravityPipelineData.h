// FBFGravityPipelineData: the data shared by the stages of a building's gravity pipeline.
#pragma once

#include "Platform/Tasks/CriticalSection.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFTakedownReport.h"

struct FBFGravityPipelineData
{
	FBFTakedownReport Report;
	// Guards what the parallel loops of a stage write into the data.
	FCriticalSection CriticalSection;
};
