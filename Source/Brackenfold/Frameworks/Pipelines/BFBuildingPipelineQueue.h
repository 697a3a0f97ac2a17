// FBFBuildingPipelineQueue: the buildings waiting for one pipeline, in the order they were queued,
// each once; a building queued again keeps its place and gains the prune request.
#pragma once

#include "Platform/Object/Pointers/WeakObjectPtr.h"

#include <vector>

class UBFBuildingData;

struct FBFQueuedBuilding
{
	TWeakObjectPtr<UBFBuildingData> Building;
	bool bPrune = false;
};

class FBFBuildingPipelineQueue
{
public:
	void QueueBuilding(UBFBuildingData* Building, bool bPrune);
	// Hands the waiting buildings to the pipeline and empties the queue.
	std::vector<FBFQueuedBuilding> TakeQueued();
	const std::vector<FBFQueuedBuilding>& GetQueued() const { return Queued; }

private:
	std::vector<FBFQueuedBuilding> Queued;
};
