// Small routines that the structural product and keyplan stages run on their working data:
// pairing column points across levels, the element ids of an edge, a two-point product
// instance, and whether two keyed points coincide. The stages pass their data in.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFEdgeInstances.h"
#include "Source/Brackenfold/Utils/Geometry/BFPolygon2D.h"

#include <memory>
#include <vector>

class FBFInstanceConnectionIndex;
struct FBFConnectionPointNode;
struct FBFProductInstance;
struct FBFProductInstancePool;

namespace BF::BuildingAnalysis
{
// A column point of one level and the column point at the same place on the level above.
struct FColumnPointPair
{
	std::shared_ptr<FBFConnectionPointNode> Lower;
	std::shared_ptr<FBFConnectionPointNode> Upper;
};

// An edge of the frame: its two end ids, the source the edge came from, and the element on it.
struct FEdgeElementRecord
{
	FGuid EndA;
	FGuid EndB;
	FGuid SourceId;
	FGuid ElementId;
};

// Fills the pairs of level LevelIndex (one call per level; levels may run in parallel): each
// point of the level holding only a column and its floor or foundation connectors, with nothing
// passing through and no deck with products over it (within 1 unit, holes left out), paired with
// the column point within 1 unit on the level above, in the level's point order. Decks holds per
// level the decks whose assemblies have products. Nothing for the top level.
void PairColumnPoints(int32 LevelIndex, const std::vector<const FBFInstanceConnectionIndex*>& Indexes,
	const std::vector<std::vector<FBFPolygon2D>>& Decks, std::vector<FColumnPointPair>& OutPairs);

// A and B, and the element of every edge whose ends are A and B in either order.
[[nodiscard]] TSet<FGuid> CollectEdgeIds(const FGuid& A, const FGuid& B, const std::vector<FEdgeElementRecord>& Edges);

// A copy of the template with the next precursor index and the positions P, Q (at height 0),
// finalised for the level, added to the pool; returns the pooled instance. The template itself
// is not changed, so each call counts on from the index it is given.
FBFProductInstance* AddSegmentProductInstance(FBFProductInstance Template, const FVector2D& P, const FVector2D& Q,
	FBFProductInstancePool& Pool, int32 LevelIndex, const FFinalizeProductInstance& Finalize);

// Whether the keyed points lie less than 1 unit apart. A missing id is reported and answers false.
[[nodiscard]] bool ArePointsCoincident(const FGuid& A, const FGuid& B, const TMap<FGuid, FVector2D>& Points);
}
