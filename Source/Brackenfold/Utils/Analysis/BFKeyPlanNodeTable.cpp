/*
 * Registers the nodes of a plan graph and answers direction queries about them. Real nodes enter
 * through GetOrAddNodeId, which calls AddNode once per id; crossing nodes get a position and a
 * separate set. GetEdgeAngleFromNode needs only positions, so it serves both kinds.
 */
#include "Source/Brackenfold/Utils/Analysis/BFKeyPlanNodeTable.h"

#include "Platform/Core/Hash/TypeHash.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFPlanarGraph.h"

#include <cmath>

FGuid FBFKeyPlanNodeTable::GetOrAddNodeId(const UBFNodeData* Node)
{
	// A hashed look-up finds the same id a scan of the set would, without making the table's
	// filling quadratic.
	const FGuid Id = Node->GetObjectId();
	return Nodes.Contains(Id) ? Id : AddNode(Node);
}

FGuid FBFKeyPlanNodeTable::AddNode(const UBFNodeData* Node)
{
	const FGuid Id = Node->GetObjectId();
	if (const UBFBaseDataObject* Owner = Cast<UBFBaseDataObject>(Node->GetOuter()))
	{
		const FGuid OwnerId = Owner->GetObjectId();
		NodeOwners.Add(Id, OwnerId);
		OwnerNodeCounts.FindOrAdd(OwnerId, 0) += 1;
	}
	else
	{
		// A node without an owning data object still gets an entry, with a default id, but adds to
		// no owner's count.
		NodeOwners.Add(Id, FGuid());
	}
	const FVector2D Coords = Node->GetNodeCoords();
	Bounds += Coords;
	NodePositions.Add(Id, Coords);
	Nodes.Add(Id);
	return Id;
}

FGuid FBFKeyPlanNodeTable::AddCrossingNode(const FGuid& A1, const FGuid& A2, const FGuid& B1, const FGuid& B2, const FVector2D& Position)
{
	const FGuid Id = FBFPlanarGraph::MakeCrossingVertexId(FBFGuidPairKey(A1, A2), FBFGuidPairKey(B1, B2));
	NodePositions.Add(Id, Position);
	// Kept out of Nodes, Bounds and the owner maps, so code that walks Nodes does not meet
	// crossings.
	CrossingNodes.Add(Id);
	return Id;
}

float FBFKeyPlanNodeTable::GetEdgeAngleFromNode(const FGuid& NodeId, const FBFGuidPairKey& Pair) const
{
	// The node has to be one end of the pair; otherwise First is taken as the other end.
	const FGuid& OtherId = Pair.First == NodeId ? Pair.Second : Pair.First;
	const FVector2D* From = NodePositions.Find(NodeId);
	const FVector2D* To = NodePositions.Find(OtherId);
	if (From == nullptr || To == nullptr)
	{
		BF_REPORT_FAILED_ASSERTION("No position for node %s", (From == nullptr ? NodeId : OtherId).ToString().c_str());
		return 0.0f;
	}
	FVector2D Direction = *To - *From;
	const double SquaredLength = Direction.X * Direction.X + Direction.Y * Direction.Y;
	// Ends closer than about 0.0001 count as one place, which avoids dividing by zero.
	Direction = SquaredLength > 1e-8 ? Direction / std::sqrt(SquaredLength) : FVector2D(0.0, 0.0);
	const float Degrees = static_cast<float>(std::atan2(Direction.Y, Direction.X)) * 57.295776f;
	// Moves atan2's range to [0, 360): straight down is -90, and -90 + 360 gives 270, while 0 +
	// 360 wraps back to 0.
	return std::fmod(Degrees + 360.0f, 360.0f);
}

void FBFKeyPlanNodeTable::Reset()
{
	Nodes.Empty();
	NodePositions.Empty();
	CrossingNodes.Empty();
	Bounds = FBox2D();
	NodeOwners.Empty();
	OwnerNodeCounts.Empty();
}
