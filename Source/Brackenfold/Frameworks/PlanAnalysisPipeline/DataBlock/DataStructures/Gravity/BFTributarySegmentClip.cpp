/*
 * Cuts a plan segment to a floor with openings. ClipSegmentToFloor first settles the cases that
 * need no cut, then passes a list of segments through the openings one after another, each opening
 * working on what the earlier ones left. AppendCutSegment makes the shortened segments, while
 * AppendLinkPoints records the ends that meet an opening's edge.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFTributarySegmentClip.h"

#include "Source/Brackenfold/Utils/Geometry/BFPolygonView.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"

namespace
{
using BF::BuildingAnalysis::FPlanSegment;

constexpr float Tolerance = 1.0f;

bool EdgeLiesAlong(const FVector2D& A, const FVector2D& B, const FPlanSegment& Segment)
{
	return BFUtils2D::AreBothPointsNearLine(Segment.first, Segment.second, A, B, Tolerance);
}

// Rings are stored without repeating the first point, so the modulo adds the closing edge: with
// four points, index 3 pairs with index 0. An empty ring gives no edges.
template <typename TVisit>
void ForEachEdge(const std::vector<FVector2D>& Ring, const TVisit& Visit)
{
	for (std::size_t Index = 0; Index < Ring.size(); ++Index)
	{
		Visit(Ring[Index], Ring[(Index + 1) % Ring.size()]);
	}
}

bool AnyEdgeLiesAlong(const std::vector<FVector2D>& Opening, const FPlanSegment& Segment)
{
	bool bFound = false;
	ForEachEdge(Opening, [&](const FVector2D& A, const FVector2D& B) { bFound = bFound || EdgeLiesAlong(A, B, Segment); });
	return bFound;
}

// The pieces of Segment inside the outer boundary less those inside the opening.
void AppendCutSegment(const std::vector<FVector2D>& Outer, const std::vector<FVector2D>& Opening, const FPlanSegment& Segment,
	std::vector<FPlanSegment>& Out)
{
	const std::vector<std::vector<FVector2D>> InsideOuter =
		BFUtils2D::SplitSegmentByPolygonOutside(FBFPolygonView(Outer), Segment.first, Segment.second, Tolerance);
	const std::vector<std::vector<FVector2D>> InsideOpening =
		BFUtils2D::SplitSegmentByPolygonOutside(FBFPolygonView(Opening), Segment.first, Segment.second, Tolerance);
	// For a segment from X = 0 to 10 within the outer boundary and an opening from 4 to 6, the
	// parts added are 0 to 4 and 6 to 10.
	for (const std::vector<FVector2D>& Piece : InsideOuter)
	{
		if (Piece.size() < 2)
		{
			continue;
		}
		const std::vector<FVector2D> Line = {Piece[0], Piece[1]};
		for (const std::vector<FVector2D>& Part : BFUtils2D::ProjectPolygonsOntoLineA(Line, InsideOpening))
		{
			if (Part.size() >= 2)
			{
				Out.emplace_back(Part[0], Part[1]);
			}
		}
	}
}

// The ends of Segment on the opening's edges that do not run along it; an edge near both ends
// says nothing about either.
void AppendLinkPoints(const std::vector<FVector2D>& Opening, const FPlanSegment& Segment, std::vector<FVector2D>& LinkPoints)
{
	ForEachEdge(Opening, [&](const FVector2D& A, const FVector2D& B) {
		if (EdgeLiesAlong(A, B, Segment))
		{
			return;
		}
		const bool bFirstNear = BFUtils2D::IsPointWithinDistanceOfSegment(Segment.first, A, B, Tolerance);
		const bool bSecondNear = BFUtils2D::IsPointWithinDistanceOfSegment(Segment.second, A, B, Tolerance);
		// With opening edges at X = 4 and X = 6 and a segment from 4 to 10, the edge at 4 is near
		// the first end alone and records it; the edge at 6 is 2 from one end and 4 from the other
		// and records nothing.
		if (bFirstNear != bSecondNear)
		{
			LinkPoints.push_back(bFirstNear ? Segment.first : Segment.second);
		}
	});
}
}

std::vector<FPlanSegment> BF::BuildingAnalysis::ClipSegmentToFloor(
	const std::vector<std::vector<FVector2D>>& Rings, const FVector2D& P, const FVector2D& Q, std::vector<FVector2D>& LinkPoints)
{
	if (Rings.empty())
	{
		return {};
	}
	const std::vector<FVector2D> Whole = {P, Q};
	const std::vector<FVector2D>& Outer = Rings.front();
	if (!FBFPolygonView(Outer).Intersects(FBFPolygonView(Whole), Tolerance))
	{
		return {};
	}
	// This pass just looks for a first touched opening; without one, PQ is returned untrimmed,
	// even where it runs past the outer boundary.
	bool bTouchesOpening = false;
	for (std::size_t Index = 1; Index < Rings.size() && !bTouchesOpening; ++Index)
	{
		bTouchesOpening = BFUtils2D::Intersects(FBFPolygonView(Rings[Index]), FBFPolygonView(Whole), Tolerance);
	}
	std::vector<FPlanSegment> Segments = {{P, Q}};
	if (!bTouchesOpening)
	{
		return Segments;
	}
	for (std::size_t Index = 1; Index < Rings.size(); ++Index)
	{
		const std::vector<FVector2D>& Opening = Rings[Index];
		// A fresh list, because Segments is being read while the results are gathered.
		std::vector<FPlanSegment> Next;
		for (const FPlanSegment& Segment : Segments)
		{
			const std::vector<FVector2D> Points = {Segment.first, Segment.second};
			if (!BFUtils2D::Intersects(FBFPolygonView(Opening), FBFPolygonView(Points), Tolerance) || AnyEdgeLiesAlong(Opening, Segment))
			{
				Next.push_back(Segment);
				continue;
			}
			AppendCutSegment(Outer, Opening, Segment, Next);
			// Uses the segment as it was before this opening cut it; the new ends lie on the
			// opening's edges by construction and would otherwise be recorded as well.
			AppendLinkPoints(Opening, Segment, LinkPoints);
		}
		Segments = std::move(Next);
	}
	return Segments;
}
