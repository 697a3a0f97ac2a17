// FBFKeyPlanNodeTable: the nodes of a key plan's graph: their ids, plan positions, owners and
// bounds, with the crossing nodes made where two edges cross (positions only).
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/Math/Box2D.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFGuidPairKey.h"

class UBFNodeData;

struct FBFKeyPlanNodeTable
{
	// The node's id, added first when the table does not hold it yet.
	FGuid GetOrAddNodeId(const UBFNodeData* Node);
	// Records the node's position, owner and bounds; a second call counts it twice for its owner.
	FGuid AddNode(const UBFNodeData* Node);
	// A node where edge (A1, A2) crosses edge (B1, B2); its id does not depend on the order of the
	// edges or of their ends.
	FGuid AddCrossingNode(const FGuid& A1, const FGuid& A2, const FGuid& B1, const FGuid& B2, const FVector2D& Position);
	// The direction of the pair's other end seen from the node, in degrees in [0, 360); 0 for two
	// ends at one place, and 0 with a report when an end has no position.
	float GetEdgeAngleFromNode(const FGuid& NodeId, const FBFGuidPairKey& Pair) const;
	// Empties every member; the bounds return to their empty state.
	void Reset();

	TSet<FGuid> Nodes;
	TMap<FGuid, FVector2D> NodePositions;
	TSet<FGuid> CrossingNodes;
	FBox2D Bounds;
	TMap<FGuid, FGuid> NodeOwners;
	TMap<FGuid, int32> OwnerNodeCounts;
};
