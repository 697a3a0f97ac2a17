// Relations of points, segments and loops (BFUtils2D::ShapesIntersect and its parts).
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"

namespace
{

// The smallest tolerance of the shape relations.
constexpr float MinimumTolerance = 0.0001f;
// Collinear edges must lie this close to the segment's line.
constexpr float CollinearLineDistance = 1.0f;

} // namespace

namespace BFUtils2D
{

// Classifies both ends first and walks the edges only when that does not settle the answer.
// bCollinear lets running along an edge count, and bTouch lets any contact within Tolerance count.
// With both off, only an end inside or a clean crossing is a hit.
bool SegmentIntersectsLoopWithFlags(const FVector2D& A, const FVector2D& B, const FBFPolygonView& Loop, bool bCollinear, bool bTouch,
	float Tolerance, FBFPolygonViewCache* Cache)
{
	FBFPolygonViewCache LocalCache;
	// Lets both classifications share one cache even when the caller passes none. A cache passed
	// in must belong to Loop.
	FBFPolygonViewCache* UsedCache = Cache ? Cache : &LocalCache;
	const int32 ClassA = ClassifyPoint(A, Loop, Tolerance, UsedCache);
	const int32 ClassB = ClassifyPoint(B, Loop, Tolerance, UsedCache);
	if (ClassA == PointInside || ClassB == PointInside)
	{
		return true;
	}
	if (bTouch && (ClassA == PointOnOutline || ClassB == PointOnOutline))
	{
		return true;
	}
	// Two ends on the outline are enough here, even if they lie on different edges.
	if (bCollinear && ClassA == PointOnOutline && ClassB == PointOnOutline)
	{
		return true;
	}
	const double Clearance = static_cast<double>(Tolerance);
	const int32 Count = Loop.Num();
	for (int32 Index = 0; Index < Count; ++Index)
	{
		const FVector2D& EdgeStart = Loop.GetPoint(Index);
		const FVector2D& EdgeEnd = Loop.GetPointWrapped(Index, 1);
		FVector2D Crossing;
		// A crossing counts only when it is at least Tolerance away from all four end points. A
		// segment from (5,-5) to (5,0) that ends on the edge along Y = 0 meets it at its own end,
		// so this is a touch and not a crossing.
		if (IntersectSegments(A, B, EdgeStart, EdgeEnd, Crossing, 0.0f) && FVector2D::Distance(Crossing, A) >= Clearance
			&& FVector2D::Distance(Crossing, B) >= Clearance && FVector2D::Distance(Crossing, EdgeStart) >= Clearance
			&& FVector2D::Distance(Crossing, EdgeEnd) >= Clearance)
		{
			return true;
		}
		if (bTouch
			&& (IsPointWithinDistanceOfSegment(EdgeStart, A, B, Tolerance) || IsPointWithinDistanceOfSegment(EdgeEnd, A, B, Tolerance)
				|| IsPointWithinDistanceOfSegment(A, EdgeStart, EdgeEnd, Tolerance)
				|| IsPointWithinDistanceOfSegment(B, EdgeStart, EdgeEnd, Tolerance)))
		{
			return true;
		}
		// The line test alone would accept edges further along the same line, and the overlap test
		// alone would accept parallel edges far to the side, so both are needed.
		if (bCollinear && AreBothPointsNearLine(A, B, EdgeStart, EdgeEnd, CollinearLineDistance)
			&& SegmentsOverlap(A, B, EdgeStart, EdgeEnd, Tolerance))
		{
			return true;
		}
	}
	return false;
}

bool SegmentIntersectsLoop(const FVector2D& A, const FVector2D& B, const FBFPolygonView& Loop, bool bCollinear, float Tolerance, FBFPolygonViewCache* Cache)
{
	return SegmentIntersectsLoopWithFlags(A, B, Loop, bCollinear, false, Tolerance, Cache);
}

bool SegmentTouchesLoop(const FVector2D& A, const FVector2D& B, const FBFPolygonView& Loop, float Tolerance, FBFPolygonViewCache* Cache)
{
	return SegmentIntersectsLoopWithFlags(A, B, Loop, true, true, Tolerance, Cache);
}

// With bSeparateFlags off, shared edges and mere touches both count. With it on, touches never
// count and bAllowCollinear decides about shared edges.
bool LoopsIntersect(const FBFPolygonView& A, const FBFPolygonView& B, float Tolerance, bool bAllowCollinear, bool bSeparateFlags)
{
	FBFPolygonViewCache CacheA;
	FBFPolygonViewCache CacheB;
	const bool bCollinear = bSeparateFlags ? bAllowCollinear : true;
	const bool bTouch = !bSeparateFlags;
	const auto AnyEdgeMeets = [&](const FBFPolygonView& Edges, const FBFPolygonView& Loop, FBFPolygonViewCache& LoopCache) {
		const int32 Count = Edges.Num();
		for (int32 Index = 0; Index < Count; ++Index)
		{
			if (SegmentIntersectsLoopWithFlags(Edges.GetPoint(Index), Edges.GetPointWrapped(Index, 1), Loop, bCollinear, bTouch, Tolerance, &LoopCache))
			{
				return true;
			}
		}
		return false;
	};
	// Both directions are needed: when one loop lies wholly within the other, only the edges of
	// the inner loop have ends inside. Each call takes the cache of the loop that is tested
	// against, not of the one supplying the edges.
	if (AnyEdgeMeets(A, B, CacheB) || AnyEdgeMeets(B, A, CacheA))
	{
		return true;
	}
	// Catches loops whose corners all lie on the other's outline, such as two identical squares:
	// no end is inside and no crossing is clear of the corners, yet the areas coincide.
	if (!bAllowCollinear)
	{
		return IsLoopInsideLoop(Tolerance, A, &CacheA, B, &CacheB) || IsLoopInsideLoop(Tolerance, B, &CacheB, A, &CacheA);
	}
	return false;
}

// Shared edges do not count, so two squares side by side give false, while overlapping or nested
// loops give true.
bool LoopEdgesIntersect(const FBFPolygonView& A, const FBFPolygonView& B, float Tolerance)
{
	return LoopsIntersect(A, B, Tolerance, false, true);
}

// A shared stretch of edge counts here, but squares that meet in a single corner do not, since
// their edges overlap by no length there.
bool LoopsTouch(const FBFPolygonView& A, const FBFPolygonView& B, float Tolerance)
{
	return LoopsIntersect(A, B, Tolerance, true, true);
}

// Dispatches by point count. bMode only matters once a loop meets a segment or another loop: true
// leaves out mere touches, false includes them.
bool ShapesIntersect(const FBFPolygonView& A, const FBFPolygonView& B, float Tolerance, bool bMode)
{
	const int32 CountA = A.Num();
	const int32 CountB = B.Num();
	if (CountA <= 0 || CountB <= 0)
	{
		return false;
	}
	Tolerance = FMath::Max(Tolerance, MinimumTolerance);
	// Both boxes grow by Tolerance, so shapes up to twice that far apart can pass. The boxes only
	// rule pairs out, and the exact tests below decide.
	const FBox2D BoxA = GetBoundingBox(A, Tolerance);
	const FBox2D BoxB = GetBoundingBox(B, Tolerance);
	if (BoxA.Min.X > BoxB.Max.X || BoxA.Min.Y > BoxB.Max.Y || BoxB.Min.X > BoxA.Max.X || BoxB.Min.Y > BoxA.Max.Y)
	{
		return false;
	}

	// Shape kinds by point count: a point, a segment or a loop.
	const auto ShapeOf = [](int32 Count) { return Count == 1 ? 1 : (Count == 2 ? 2 : 3); };
	const int32 ShapeA = ShapeOf(CountA);
	const int32 ShapeB = ShapeOf(CountB);
	// Puts the simpler shape first, so the mixed cases need handling in one order only. Equal
	// kinds keep their order.
	const FBFPolygonView& First = ShapeA <= ShapeB ? A : B;
	const FBFPolygonView& Second = ShapeA <= ShapeB ? B : A;
	const int32 Lower = FMath::Min(ShapeA, ShapeB);
	const int32 Upper = FMath::Max(ShapeA, ShapeB);

	if (Lower == 1 && Upper == 1)
	{
		return FVector2D::DistSquared(A.GetPoint(0), B.GetPoint(0)) <= static_cast<double>(Tolerance) * static_cast<double>(Tolerance);
	}
	if (Lower == 1 && Upper == 2)
	{
		return IsPointWithinDistanceOfSegment(First.GetPoint(0), Second.GetPoint(0), Second.GetPoint(1), Tolerance);
	}
	if (Lower == 1)
	{
		return Second.ContainsPointWithHoles(First.GetPoint(0), Tolerance, nullptr);
	}
	if (Lower == 2 && Upper == 2)
	{
		const FVector2D& A0 = A.GetPoint(0);
		const FVector2D& A1 = A.GetPoint(1);
		const FVector2D& B0 = B.GetPoint(0);
		const FVector2D& B1 = B.GetPoint(1);
		FVector2D Crossing;
		// Needed besides the end point distances: two long segments crossing in an X may have all
		// four ends far from each other.
		if (IntersectSegments(A0, A1, B0, B1, Crossing, 0.0f))
		{
			return true;
		}
		return IsPointWithinDistanceOfSegment(B0, A0, A1, Tolerance) || IsPointWithinDistanceOfSegment(B1, A0, A1, Tolerance)
			|| IsPointWithinDistanceOfSegment(A0, B0, B1, Tolerance) || IsPointWithinDistanceOfSegment(A1, B0, B1, Tolerance);
	}
	if (Lower == 2)
	{
		return SegmentIntersectsLoopWithFlags(First.GetPoint(0), First.GetPoint(1), Second, true, !bMode, Tolerance, nullptr);
	}
	// Collinear edges are allowed, so LoopsIntersect skips its final containment step, and nested
	// loops are found through their corners lying inside.
	return LoopsIntersect(B, A, Tolerance, true, bMode);
}

// A shared edge between two loops counts, a single touching corner does not.
bool Intersects(const FBFPolygonView& A, const FBFPolygonView& B, float Tolerance)
{
	return ShapesIntersect(A, B, Tolerance, true);
}

} // namespace BFUtils2D
