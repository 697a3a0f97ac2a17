// The linear (edge) product instances that the structural stages lay between two plan points,
// and their registration with the levels' pools and connection indexes.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Enums/BFStructuralRole.h"

#include <functional>
#include <utility>
#include <vector>

class FBFInstanceConnectionIndex;
struct FBFProductInstance;
struct FBFProductInstancePool;
struct FBFStructuralProductPrecursor;

namespace BF::BuildingAnalysis
{
// Gives a new instance its level, signature suffix and instance id, and applies a stored
// override for that id (the structural products' finalisation, supplied by the calling stage).
using FFinalizeProductInstance = std::function<void(FBFProductInstance& Instance, int32 LevelIndex)>;

// The pool and connection index of one level, where new instances are stored and registered.
struct FEdgeInstanceLevel
{
	FBFProductInstancePool& Pool;
	FBFInstanceConnectionIndex& Index;
	int32 LevelIndex = 0;
};

// A product laid along a plan edge on several levels.
struct FEdgeProductRecord
{
	FVector2D Start;
	FVector2D End;
	FGuid ProductId;
	FGuid OwnerId;
	int32 PrecursorIndex = -1;
	EBFStructuralRole Role = EBFStructuralRole::Undefined;
};

// The instance id made on the first listed level → the (level index, instance id) of each level.
using FMultiLevelInstanceMap = TMap<FGuid, std::vector<std::pair<int32, FGuid>>>;

// A linear instance from the precursor between Start and End (at height 0), neither finalised nor
// registered: dimensionality 1, up (0, 0, 1), forward the unit direction from Start to End.
[[nodiscard]] FBFProductInstance MakeEdgeInstance(const FBFStructuralProductPrecursor& Precursor, const FVector2D& Start, const FVector2D& End);

// MakeEdgeInstance with the precursor index times Multiplier, finalised for the level, added to
// its pool, and the pooled copy registered with its index. Returns the pooled copy.
FBFProductInstance* CreateEdgeInstance(const FBFStructuralProductPrecursor& Precursor, int32 Multiplier, const FVector2D& Start,
	const FVector2D& End, const FEdgeInstanceLevel& Level, const FFinalizeProductInstance& Finalize);

// One instance of the edge product on each listed level (LevelAt gives a level's pool and index),
// recorded as one multi-level instance under the id made on the first listed level.
void CreateLevelEdgeInstances(const FEdgeProductRecord& Record, const std::vector<int32>& LevelIndices,
	const std::function<FEdgeInstanceLevel(int32 LevelIndex)>& LevelAt, const FFinalizeProductInstance& Finalize,
	FMultiLevelInstanceMap& MultiLevelInstances);
}
