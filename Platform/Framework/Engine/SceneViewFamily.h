// FSceneViewFamily: the views of one world drawn together in one frame.
#pragma once

#include "Platform/Core/CoreTypes.h"

#include <vector>

class FSceneView;
class UWorld;

class FSceneViewFamily
{
public:
	UWorld* World = nullptr;
	uint64 FrameNumber = 0;
	std::vector<FSceneView*> Views;
};
