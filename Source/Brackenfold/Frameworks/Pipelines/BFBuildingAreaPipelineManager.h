// FBFBuildingAreaPipelineManager: the one queue of buildings whose areas are worked out again.
#pragma once

#include "Source/Brackenfold/Frameworks/Pipelines/BFBuildingPipelineQueue.h"

class FBFBuildingAreaPipelineManager : public FBFBuildingPipelineQueue
{
public:
	// The data owner's manager; fatal before a data owner installed one.
	static FBFBuildingAreaPipelineManager& Get();
};
