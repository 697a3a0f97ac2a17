// FBFBuildingAreaPipelineManager: the one queue of buildings whose areas are worked out again.
#pragma once

#include "Source/Brackenfold/Frameworks/Pipelines/BFBuildingPipelineQueue.h"

class FBFBuildingAreaPipelineManager : public FBFBuildingPipelineQueue
{
public:
	static FBFBuildingAreaPipelineManager& Get();
};
