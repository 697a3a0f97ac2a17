// The identity of the structural products' instances: the one finalisation every new instance
// passes through, which derives its id from what it is (owner, product, role, level, precursor
// index) and how many of that description the level already received this run, so that the same
// drawing gives the same ids in every run and the user's overrides stay with them; and the small
// look-ups the product stages share.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"

struct FBFKeyPlanDataBlock;
struct FBFProductInstance;
struct FBFWallSegmentNode;
class FBFStructuralProductsPipelineData;

namespace BF::BuildingAnalysis
{
	// Per representative instance (made for a level group's first level), the instance of each level.
	using FInstanceIdsByOwnerAndIndex = TMap<FGuid, TMap<int32, FGuid>>;

	// Gives the instance the level's id, the next signature suffix of the block's count, its id and
	// the default variant, then re-applies the override stored for the id: its notch depth always,
	// its variant when it names one that the working copy of the library still holds (an override of
	// a variant the library lost keeps the default variant until the variant returns).
	void FinalizeProductInstance(FBFProductInstance& Instance, FBFKeyPlanDataBlock& Block, const FBFStructuralProductsPipelineData& Data,
		int32 LevelIndex, const FGuid& DefaultVariant);

	// Records the representative for its own level, with room for the group's levels.
	void AddRepresentativeInstanceId(FInstanceIdsByOwnerAndIndex& Map, const FGuid& Representative, int32 LevelIndex, int32 GroupSize);
	// Records a further level's instance under a representative already recorded.
	void AddInstanceIdByOwnerAndIndex(
		FInstanceIdsByOwnerAndIndex& Map, const FGuid& Representative, const FGuid& InstanceId, int32 LevelIndex);
	// Writes and returns the instance recorded for the level; ask only for pairs that are present.
	FGuid& FindInstanceIdByOwnerAndIndex(
		const FInstanceIdsByOwnerAndIndex& Map, FGuid& OutInstanceId, const FGuid& Representative, int32 LevelIndex);
	[[nodiscard]] bool HasInstanceIdByOwnerAndIndex(const FInstanceIdsByOwnerAndIndex& Map, const FGuid& Representative, int32 LevelIndex);

	// The wall member of a wall line that stands for it: among the wall and structural wall members,
	// in member order, the first of one, the second of two to eight, the middle one of more.
	[[nodiscard]] FBFProductInstance* FilterElementsByRoleSet(const FBFWallSegmentNode& LineNode);
}
