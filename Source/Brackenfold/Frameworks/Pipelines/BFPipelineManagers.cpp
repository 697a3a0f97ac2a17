#include "Source/Brackenfold/Frameworks/Pipelines/BFBuildingAreaPipelineManager.h"
#include "Source/Brackenfold/Frameworks/Pipelines/BFStructuralProductsPipelineManager.h"

FBFBuildingAreaPipelineManager& FBFBuildingAreaPipelineManager::Get()
{
	static FBFBuildingAreaPipelineManager Manager;
	return Manager;
}

FBFStructuralProductsPipelineManager& FBFStructuralProductsPipelineManager::Get()
{
	static FBFStructuralProductsPipelineManager Manager;
	return Manager;
}
