// FBFStructuralProductsPipelineManager: the one queue of buildings whose structural products are
// placed again.
#pragma once

#include "Source/Brackenfold/Frameworks/Pipelines/BFBuildingPipelineQueue.h"

class FBFStructuralProductsPipelineManager : public FBFBuildingPipelineQueue
{
public:
	// The data owner's manager; fatal before a data owner installed one.
	static FBFStructuralProductsPipelineManager& Get();
};
