// FBFSimplifiedPlan: the key plan's nodes with the near ones merged, as the face extraction reads
// them. Each surviving node (a representative) has a vertex; every merged node maps to the vertex
// that took it in.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Keyplan/BFPlanVertex.h"
#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFUnitCellGrid.h"

#include <vector>

// A representative merged by position, and where it stands.
struct FBFPlanNodePosition
{
	FGuid NodeId;
	FVector2D Position;
};

struct FBFSimplifiedPlan
{
	TMap<FGuid, FBFPlanVertex> Vertices;
	// Merged node or crossing vertex -> the vertex it was merged into.
	TMap<FGuid, FGuid> NodeToVertex;
	// The crossing vertices that got a vertex of their own.
	TMap<FGuid, FVector2D> SplitVertexPositions;
	// Set by the first completed build.
	bool bBuilt = false;
	// The representatives that MergeNode made, in the order it made them.
	std::vector<FBFPlanNodePosition> Positions;

	// Empties the maps and the representatives; bBuilt keeps its value.
	void Clear();

	// Merges a node into the first representative (in Positions order) closer than one unit, or
	// makes it a representative. The node's position is read from NodePositions; a node without one
	// is reported and left out.
	void MergeNode(const FGuid& NodeId, const TMap<FGuid, FVector2D>& NodePositions);

	// The index in Positions of the first representative at a squared distance below 1 from Point,
	// or INDEX_NONE: through the grid, and by scanning every representative (the same answer).
	[[nodiscard]] int32 FindRepresentative(const FVector2D& Point) const;
	[[nodiscard]] int32 FindRepresentativeByScan(const FVector2D& Point) const;

	// The vertex a node was merged into, or the node itself.
	[[nodiscard]] const FGuid& ResolveVertex(const FGuid& NodeId) const;

private:
	FBFUnitCellGrid PositionGrid;
};
