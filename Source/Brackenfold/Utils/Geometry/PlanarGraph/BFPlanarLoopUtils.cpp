/*
 * Turns loops of half-edge keys into points by looking up each tail in the graph, then measures
 * and tests those outlines. RemapGraphEdges works on the graph's edges alone and uses no loops.
 */
#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFPlanarLoopUtils.h"

#include "Source/Brackenfold/Utils/Geometry/BFPolygonView.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"

std::vector<FVector2D> FBFPlanarEdgeLoop::GetPoints(const FBFPlanarGraph& Graph) const
{
	std::vector<FVector2D> Points;
	Points.reserve(Key.HalfEdges.size());
	for (const FBFHalfEdgeKey& HalfEdge : Key.HalfEdges)
	{
		Points.push_back(Graph.GetPoint(HalfEdge.GetTail()));
	}
	return Points;
}

float FBFPlanarEdgeLoop::GetArea(const FBFPlanarGraph& Graph)
{
	// Zero counts as computed, so a degenerate loop is not measured again.
	if (Area >= 0.0f)
	{
		return Area;
	}
	Area = BFUtils2D::CalculateAreaWithHoles({GetPoints(Graph)});
	return Area;
}

namespace BFPolygonBoolean
{
bool AllVerticesInsideLoop(const FBFPlanarEdgeLoop& Outer, const FBFPlanarEdgeLoop& Inner, const FBFPlanarGraph& Graph)
{
	const std::vector<FVector2D> OuterPoints = Outer.GetPoints(Graph);
	const FBFPointSequenceRef Outline(OuterPoints);
	for (const FBFHalfEdgeKey& HalfEdge : Inner.Key.HalfEdges)
	{
		// Only vertices are tested, so with a concave Outer an edge of Inner may pass outside
		// while both its ends are inside.
		if (!Outline.IsPointInside(Graph.GetPoint(HalfEdge.GetTail())))
		{
			return false;
		}
	}
	return true;
}

bool RemapGraphEdges(TSet<FBFGuidPairKey>& OutEdges, const FBFPlanarGraph& Graph, const TMap<FGuid, FGuid>& MergedInto)
{
	if (Graph.Edges.IsEmpty())
	{
		return false;
	}
	auto Resolve = [&MergedInto](const FGuid& VertexId)
	{
		// One lookup, with no chain followed: given A to B and B to C, A becomes B. MergedInto
		// must therefore map straight to final vertices.
		const FGuid* Target = MergedInto.Find(VertexId);
		return Target ? *Target : VertexId;
	};
	for (const FBFGuidPairKey& Edge : Graph.Edges)
	{
		const FBFGuidPairKey Remapped(Resolve(Edge.First), Resolve(Edge.Second));
		if (Remapped.First != Remapped.Second)
		{
			OutEdges.Add(Remapped);
		}
	}
	// OutEdges is not cleared first, so edges already in it also make this true.
	return !OutEdges.IsEmpty();
}
}
