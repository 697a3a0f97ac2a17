/*
 * Searches a plain list for each request, so a building has at most one entry.
 */
#include "Source/Brackenfold/Frameworks/Pipelines/BFBuildingPipelineQueue.h"

#include "Source/Brackenfold/Data/BFBuildingData.h"

#include <algorithm>
#include <utility>

void FBFBuildingPipelineQueue::QueueBuilding(UBFBuildingData* Building, bool bPrune)
{
	if (Building == nullptr)
	{
		return;
	}
	const auto Found = std::find_if(Queued.begin(), Queued.end(), [Building](const FBFQueuedBuilding& Entry) { return Entry.Building.Get() == Building; });
	if (Found != Queued.end())
	{
		// A prune request sticks: a later request without it does not clear the flag.
		Found->bPrune = Found->bPrune || bPrune;
		return;
	}
	Queued.push_back({Building, bPrune});
}

std::vector<FBFQueuedBuilding> FBFBuildingPipelineQueue::TakeQueued()
{
	return std::exchange(Queued, {});
}
