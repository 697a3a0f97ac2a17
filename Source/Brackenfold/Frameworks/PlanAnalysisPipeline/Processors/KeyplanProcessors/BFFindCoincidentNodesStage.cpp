#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFFindCoincidentNodesStage.h"

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFKeyplanAnalysisData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFKeyplanUtils.h"
#include "Source/Brackenfold/Utils/Geometry/BFPointGrid.h"
#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFConnectedGroups.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace
{
	// A segment's box, grown by the tolerance, meets few cells of this side, each of few nodes.
	constexpr double NodeGridCellSize = 64.0;
	// Nodes without segments are searched one unit around each.
	constexpr double IsolatedGridCellSize = 4.0;
}

bool FBFFindCoincidentNodesStage::AreCoincident(const FGuid& A, const FGuid& B) const
{
	const FBFPlanarGraph& Graph = Data->GetCurrentInputSet().Graph;
	return FVector2D::DistSquared(Graph.GetPoint(A), Graph.GetPoint(B)) < 1.0;
}

bool FBFFindCoincidentNodesStage::TestNodeAgainstSegment(
	const FGuid& Node, const FBFPlanSegment& Segment, FBFSegmentSplitSet& Splits, FBFConnectedGroups& Groups) const
{
	const FBFPlanarGraph& Graph = Data->GetCurrentInputSet().Graph;
	if (!BFKeyplanUtils::IsPointNearSegment(Graph.GetPoint(Node), Segment, Graph))
	{
		return false;
	}
	const bool bAtA = AreCoincident(Node, Segment.NodeA);
	const bool bAtB = AreCoincident(Node, Segment.NodeB);
	if (bAtA)
	{
		Groups.AddConnection(Node, Segment.NodeA);
	}
	if (bAtB)
	{
		Groups.AddConnection(Node, Segment.NodeB);
	}
	if (!bAtA && !bAtB)
	{
		Splits.Add(FBFSegmentSplit{Segment, Node});
	}
	return true;
}

bool FBFFindCoincidentNodesStage::Execute(UBFBaseDataObject*)
{
	if (Data->MovedNodes.IsEmpty() && !Data->bTopologyChanged)
	{
		return true;
	}
	const FBFKeyplanInputSet& InputSet = Data->GetCurrentInputSet();
	const FBFPlanarGraph& Graph = InputSet.Graph;
	TSet<FGuid> Ends;
	FBFSegmentSplitSet Splits;
	FBFConnectedGroups Groups;

	// Every node near a segment against it, segment by segment and in node order (the groups depend
	// on the order of the connections).
	std::vector<FGuid> Nodes;
	std::vector<FVector2D> Points;
	for (const FGuid& Node : Graph.VertexIds)
	{
		Nodes.push_back(Node);
		Points.push_back(Graph.GetPoint(Node));
	}
	const FBFPointGrid NodeGrid(std::move(Points), NodeGridCellSize);
	for (const FBFPlanSegment& Segment : InputSet.Segments)
	{
		Ends.Add(Segment.NodeA);
		Ends.Add(Segment.NodeB);
		if (FVector2D::DistSquared(Graph.GetPoint(Segment.NodeA), Graph.GetPoint(Segment.NodeB)) < 1.0)
		{
			Groups.AddConnection(Segment.NodeA, Segment.NodeB);
		}
		// A node outside the segment's box grown by more than the tolerance is not near it.
		FBox2D Near;
		Near += Graph.GetPoint(Segment.NodeA);
		Near += Graph.GetPoint(Segment.NodeB);
		Near = Near.ExpandBy(2.0);
		for (const int32 Index : NodeGrid.Inside(Near))
		{
			const FGuid& Node = Nodes[static_cast<std::size_t>(Index)];
			if (Node != Segment.NodeA && Node != Segment.NodeB)
			{
				TestNodeAgainstSegment(Node, Segment, Splits, Groups);
			}
		}
	}

	// Nodes of polylines without segments, pair by pair in node order; only the nodes inside a
	// node's unit box can be closer than one unit to it.
	std::vector<FGuid> Isolated;
	std::vector<FVector2D> IsolatedPoints;
	for (const FGuid& Node : Graph.VertexIds)
	{
		if (!Ends.Contains(Node))
		{
			Isolated.push_back(Node);
			IsolatedPoints.push_back(Graph.GetPoint(Node));
		}
	}
	const FBFPointGrid IsolatedGrid(IsolatedPoints, IsolatedGridCellSize);
	for (std::size_t J = 0; J < Isolated.size(); ++J)
	{
		const FBox2D Near = FBox2D(IsolatedPoints[J], IsolatedPoints[J]).ExpandBy(2.0);
		for (const int32 Found : IsolatedGrid.Inside(Near))
		{
			const std::size_t K = static_cast<std::size_t>(Found);
			if (K > J && AreCoincident(Isolated[J], Isolated[K]))
			{
				Groups.AddConnection(Isolated[J], Isolated[K]);
			}
		}
	}

	// A node that splits a segment and moved may have passed another split of it: the same splits
	// in another order along the segment make other edges, so the plan is built again.
	const bool bSplitNodeMoved =
		std::any_of(Splits.begin(), Splits.end(), [this](const FBFSegmentSplit& Split) { return Data->MovedNodes.Contains(Split.NodeId); });
	if (bSplitNodeMoved || !Splits.OrderIndependentCompareEqual(Data->SegmentSplits) || !(Groups == Data->CoincidentNodes))
	{
		Data->SegmentSplits = std::move(Splits);
		Data->CoincidentNodes = std::move(Groups);
		Data->bTopologyChanged = true;
	}
	return true;
}
