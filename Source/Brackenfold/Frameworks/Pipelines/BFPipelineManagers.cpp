/*
 * Both accessors look up BFInitializedSingleton by their own manager type, so the two queues stay
 * separate although they share one base class.
 */
#include "Source/Brackenfold/Frameworks/Pipelines/BFBuildingAreaPipelineManager.h"
#include "Source/Brackenfold/Frameworks/Pipelines/BFStructuralProductsPipelineManager.h"
#include "Source/Brackenfold/Utils/BFInitializedSingleton.h"

FBFBuildingAreaPipelineManager& FBFBuildingAreaPipelineManager::Get()
{
	return BFInitializedSingleton<FBFBuildingAreaPipelineManager>::Get();
}

FBFStructuralProductsPipelineManager& FBFStructuralProductsPipelineManager::Get()
{
	return BFInitializedSingleton<FBFStructuralProductsPipelineManager>::Get();
}
