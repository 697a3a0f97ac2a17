// Small queries and orderings over instances, connection points, node ids and their positions,
// read by the structural and gravity stages. None of them writes what it reads except
// RecordConnection, which adds to the map it is given.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFGuidPairKey.h"

#include <optional>
#include <utility>
#include <vector>

struct FBFConnectionPointNode;
struct FBFProductInstance;

namespace BF::BuildingAnalysis
{
struct FConnectedInstanceNode;

using FNodePositions = TMap<FGuid, FVector2D>;
using FConnectionSets = TMap<FBFGuidPairKey, TSet<FGuid>>;

// An edge between two plan nodes: their ids and positions, and whether it has been turned round.
struct FPlanEdgeItem
{
	std::vector<FGuid> Ids;
	std::vector<FVector2D> Points;
	bool bReversed = false;
};

// Whether the instance's plan positions pass within 1 unit of the point.
[[nodiscard]] bool PointTouchesInstance(const FVector2D& Point, FBFProductInstance& Instance);
[[nodiscard]] bool NodeInstanceTouchesPoint(const FVector2D& Point, const FConnectedInstanceNode& Node);
// Whether any of the polylines, tested in order, passes within 1 unit of the node's instance.
[[nodiscard]] bool NodeInstanceTouchesAnyPolyline(const std::vector<std::vector<FVector2D>>& Polylines, const FConnectedInstanceNode& Node);
// The first instance ending at the point node whose role is Column, or null.
[[nodiscard]] FBFProductInstance* FirstColumnOfPointNode(const FBFConnectionPointNode& Node);

// The position recorded for the node id. A missing id is reported and answers no point.
[[nodiscard]] std::optional<FVector2D> PositionOfNode(const FNodePositions& Positions, const FGuid& Id);
// The ids ordered by the distance of their positions from the origin id's position, nearer
// first (equal distances keep their order); ids without a position go last.
void SortNearerToOrigin(std::vector<FGuid>& Ids, const FNodePositions& Positions, const FGuid& OriginId);
// The keys ordered by the size of their sets, smaller first (equal sizes keep map order).
[[nodiscard]] std::vector<FBFGuidPairKey> KeysWithFewerMembersFirst(const FConnectionSets& Connections);
// Adds Connected, redirected, to the set of the redirected pair (First, Second); ids without a
// redirect stay as they are.
void RecordConnection(const FGuid& First, const FGuid& Second, const FGuid& Connected, const TMap<FGuid, FGuid>& Redirects,
	FConnectionSets& Connections);
// The segment turned, when needed, to start at its end nearer to the reference point.
[[nodiscard]] std::pair<FVector2D, FVector2D> StartNearerTo(const std::pair<FVector2D, FVector2D>& Segment, const FVector2D& Reference);
// Whether A, turned towards the reference point, starts nearer to it than B does.
[[nodiscard]] bool IsNearerSegment(const std::pair<FVector2D, FVector2D>& A, const std::pair<FVector2D, FVector2D>& B, const FVector2D& Reference);
// The edge between two node ids at their positions; none when either position is missing.
[[nodiscard]] std::optional<FPlanEdgeItem> EdgeFromNodeIds(const FGuid& First, const FGuid& Second, const FNodePositions& Positions);
}
