// FBFTakedownReport: what a gravity run reports about the building's load path, starting with its
// errors, which the pipeline integrates at the end of the run.
#pragma once

#include "Source/Brackenfold/Utils/ProcessingPipeline/BFPipelineErrorList.h"

struct FBFTakedownReport
{
	FBFPipelineErrorList Errors;
};
