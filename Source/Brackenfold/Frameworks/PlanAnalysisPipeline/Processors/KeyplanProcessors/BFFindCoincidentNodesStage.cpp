#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFFindCoincidentNodesStage.h"

#include "Platform/Tasks/ParallelFor.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFKeyplanAnalysisData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFKeyplanUtils.h"
#include "Source/Brackenfold/Utils/Geometry/BFPointGrid.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"
#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFConnectedGroups.h"

#include <boost/container/small_vector.hpp>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace
{
	// The smallest side of the node grid's cells: a segment's box, grown by the tolerance, meets few
	// cells, each of few nodes.
	constexpr double MinNodeGridCellSize = 64.0;
	// Nodes without segments are searched one unit around each.
	constexpr double IsolatedGridCellSize = 4.0;

	// About one node per cell over the plan's box, and never below the smallest side: on a sparse
	// plan a long segment's box then walks a few cells, not hundreds of empty ones.
	double NodeGridCellSize(const FBox2D& Bounds, std::size_t NumNodes)
	{
		const double Area = (Bounds.Max.X - Bounds.Min.X) * (Bounds.Max.Y - Bounds.Min.Y);
		if (!Bounds.bIsValid || NumNodes == 0 || !std::isfinite(Area) || Area <= 0.0)
		{
			return MinNodeGridCellSize;
		}
		return std::max(MinNodeGridCellSize, std::sqrt(Area / static_cast<double>(NumNodes)));
	}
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
	FBFSegmentSplitSet Splits;
	FBFConnectedGroups Groups;

	// Every node near a segment against it, segment by segment and in node order (the groups depend
	// on the order of the connections).
	std::vector<FGuid> Nodes;
	// By slot of the graph's vertex ids, the node's index in Nodes.
	std::vector<int32> NodeBySlot(static_cast<std::size_t>(Graph.VertexIds.GetMaxIndex()), INDEX_NONE);
	Nodes.reserve(static_cast<std::size_t>(Graph.VertexIds.Num()));
	for (auto Node = Graph.VertexIds.CreateConstIterator(); Node; ++Node)
	{
		NodeBySlot[static_cast<std::size_t>(Node.GetId().AsInteger())] = static_cast<int32>(Nodes.size());
		Nodes.push_back(*Node);
	}
	std::vector<FVector2D> Points(Nodes.size());
	ParallelFor("ParallelFor Task", static_cast<int32>(Nodes.size()), 2048,
		[&](int32 Index) { Points[static_cast<std::size_t>(Index)] = Graph.GetPoint(Nodes[static_cast<std::size_t>(Index)]); });
	const FBFPointGrid NodeGrid(Points, NodeGridCellSize(Graph.Bounds, Points.size()));
	std::vector<const FBFPlanSegment*> Segments;
	Segments.reserve(static_cast<std::size_t>(InputSet.Segments.Num()));
	for (const FBFPlanSegment& Segment : InputSet.Segments)
	{
		Segments.push_back(&Segment);
	}
	// What each segment meets, found in parallel (each search reads only the plan and the grid):
	// whether its ends coincide, and the nodes near it in the grid's order, each at an end or
	// inside. The meetings are then recorded segment by segment, in that order.
	struct FMeeting
	{
		int32 Node;
		bool bAtA;
		bool bAtB;
	};
	struct FSegmentMeetings
	{
		bool bEndsCoincide = false;
		// The ends' indices in Nodes, INDEX_NONE for an end that is no node of the graph.
		int32 NodeA = INDEX_NONE;
		int32 NodeB = INDEX_NONE;
		// Most segments meet a node or two: those are kept without an allocation, which searches
		// running in parallel would contend for.
		boost::container::small_vector<FMeeting, 2> Meetings;
	};
	const auto NodeIndex = [&](const FGuid& Node) {
		const FSetElementId Slot = Graph.VertexIds.FindId(Node);
		return Slot.IsValidId() ? NodeBySlot[static_cast<std::size_t>(Slot.AsInteger())] : INDEX_NONE;
	};
	std::vector<FSegmentMeetings> Found(Segments.size());
	ParallelFor("ParallelFor Task", static_cast<int32>(Segments.size()), 256, [&](int32 Index) {
		const FBFPlanSegment& Segment = *Segments[static_cast<std::size_t>(Index)];
		FSegmentMeetings& Result = Found[static_cast<std::size_t>(Index)];
		const FVector2D A = Graph.GetPoint(Segment.NodeA);
		const FVector2D B = Graph.GetPoint(Segment.NodeB);
		Result.bEndsCoincide = FVector2D::DistSquared(A, B) < 1.0;
		Result.NodeA = NodeIndex(Segment.NodeA);
		Result.NodeB = NodeIndex(Segment.NodeB);
		// A node outside the segment's box grown by more than the tolerance is not near it.
		FBox2D Near;
		Near += A;
		Near += B;
		Near = Near.ExpandBy(2.0);
		for (const int32 Candidate : NodeGrid.Inside(Near))
		{
			const FGuid& Node = Nodes[static_cast<std::size_t>(Candidate)];
			if (Node == Segment.NodeA || Node == Segment.NodeB)
			{
				continue;
			}
			// As TestNodeAgainstSegment, with the positions already at hand.
			const FVector2D& Point = Points[static_cast<std::size_t>(Candidate)];
			if (!(BFUtils2D::DistanceToSegment(Point, A, B) < 1.0f))
			{
				continue;
			}
			Result.Meetings.push_back({Candidate, FVector2D::DistSquared(Point, A) < 1.0, FVector2D::DistSquared(Point, B) < 1.0});
		}
	});
	// Which nodes are ends of segments.
	std::vector<uint8> IsEnd(Nodes.size(), 0);
	for (std::size_t Index = 0; Index < Segments.size(); ++Index)
	{
		const FBFPlanSegment& Segment = *Segments[Index];
		for (const int32 End : {Found[Index].NodeA, Found[Index].NodeB})
		{
			if (End != INDEX_NONE)
			{
				IsEnd[static_cast<std::size_t>(End)] = 1;
			}
		}
		if (Found[Index].bEndsCoincide)
		{
			Groups.AddConnection(Segment.NodeA, Segment.NodeB);
		}
		for (const FMeeting& Meeting : Found[Index].Meetings)
		{
			const FGuid& Node = Nodes[static_cast<std::size_t>(Meeting.Node)];
			if (Meeting.bAtA)
			{
				Groups.AddConnection(Node, Segment.NodeA);
			}
			if (Meeting.bAtB)
			{
				Groups.AddConnection(Node, Segment.NodeB);
			}
			if (!Meeting.bAtA && !Meeting.bAtB)
			{
				Splits.Add(FBFSegmentSplit{Segment, Node});
			}
		}
	}
	// Nodes of polylines without segments, pair by pair in node order; only the nodes inside a
	// node's unit box can be closer than one unit to it.
	std::vector<FGuid> Isolated;
	std::vector<FVector2D> IsolatedPoints;
	for (std::size_t Index = 0; Index < Nodes.size(); ++Index)
	{
		if (IsEnd[Index] == 0)
		{
			Isolated.push_back(Nodes[Index]);
			IsolatedPoints.push_back(Points[Index]);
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
