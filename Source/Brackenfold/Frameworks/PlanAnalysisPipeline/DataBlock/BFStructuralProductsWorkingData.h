// FBFStructuralProductsWorkingData: what one run of a building's structural products works on,
// made afresh by the run's first stage so that the worker stages never touch a data object.
// Per-level arrays are indexed by the level's place in the building's levels when the run began.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Source/Brackenfold/Data/Structures/BFProductAndVariantPool.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstancePool.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFDeckRegionSnapshot.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFKeyPlanDataBlock.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFLevelElevation.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFLevelProductUpdate.h"

#include <vector>

struct FBFStructuralProductsWorkingData
{
	// Each level's copy of its key plan's published frames results; the product stages write
	// their instances into it.
	std::vector<FBFKeyPlanDataBlock> FrameLevelData;
	// Each level's copy of its key plan's published walls results.
	std::vector<FBFKeyPlanDataBlock> WallLevelData;
	// The instances each level's calculated plan held when the run began.
	std::vector<FBFProductInstancePool> PreviousInstancePools;
	std::vector<FGuid> LevelIds;
	// The levels by key plan, groups in the order their key plan first occurs, indices ascending.
	// A group's first level represents it.
	std::vector<std::vector<int32>> KeyPlanLevelGroups;
	FBFProductAndVariantPool ProductPool;
	std::vector<std::vector<FBFDeckRegionSnapshot>> DeckRegionsByLevel;
	std::vector<FBFLevelElevation> LevelElevations;
	// Per instance made for a group's first level, the instance made from the same precursor on
	// each level of the group.
	TMap<FGuid, TMap<int32, FGuid>> InstanceIdsByOwnerAndIndex;
	TMap<FGuid, TSet<FGuid>> ConnectedInstancesById;
	std::vector<FBFLevelProductUpdate> LevelProductUpdates;
};
