// How the product stages store the instances they make, and find an instance's counterparts on
// the other levels of its key-plan level group. Every level's instances live in the pool of its
// frames block.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"

#include <vector>

struct FBFProductInstance;
struct FBFStructuralProductsWorkingData;
class FBFStructuralProductsPipelineData;

namespace BF::BuildingAnalysis
{
	// Finalises the instance for the level (it keeps its new identity), adds a copy to the level's
	// pool and returns that copy; with bIndexed the copy is also registered with the level's element
	// index.
	FBFProductInstance* StoreLevelInstance(
		FBFStructuralProductsPipelineData& Data, FBFProductInstance& Instance, int32 LevelIndex, const FGuid& DefaultVariant, bool bIndexed);

	// Records the instance made for a level of the group under Representative, the id of the
	// instance made for the group's first level (which records itself).
	void RecordGroupInstance(
		FBFStructuralProductsWorkingData& Working, const std::vector<int32>& Group, int32 LevelIndex, const FGuid& Representative, const FGuid& Id);

	// The pooled instance recorded for the level under Representative, the instance itself on its
	// own level. Null, with a developer report, when nothing is recorded or the pool lacks it.
	FBFProductInstance* FindCounterpart(
		FBFStructuralProductsWorkingData& Working, const FGuid& Representative, int32 RepresentativeLevel, int32 LevelIndex);
}
