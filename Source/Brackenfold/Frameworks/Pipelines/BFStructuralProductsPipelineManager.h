// FBFStructuralProductsPipelineManager: the one queue of buildings whose structural products are
// placed again.
#pragma once

#include "Source/Brackenfold/Frameworks/Pipelines/BFBuildingPipelineQueue.h"

class FBFStructuralProductsPipelineManager : public FBFBuildingPipelineQueue
{
public:
	static FBFStructuralProductsPipelineManager& Get();
};
