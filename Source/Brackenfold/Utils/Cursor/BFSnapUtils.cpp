/*
 * Finds crossings, projections and parallels among snappable segments. Snappable objects keep
 * their coordinates in the placement named by their key's ParentHierarchy, so they are taken onto
 * the canvas before they are compared with each other or the cursor. A crossing is taken back into
 * one segment's placement, and GetCanvasLocation can then map it like any other candidate.
 */
#include "Source/Brackenfold/Utils/Cursor/BFSnapUtils.h"

#include "Source/Brackenfold/Data/Interfaces/BFPlaceableData.h"
#include "Source/Brackenfold/Data/Keys/BFKeyedLineSegment.h"
#include "Source/Brackenfold/Utils/BFPlacementUtils.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnappableLineSegment.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnappablePoint.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"

#include <cmath>

namespace
{
// Compared with the cosine of the angle between two segments, so about one degree apart still
// counts as parallel.
constexpr float ParallelDotThreshold = 0.999845f;

FVector2D UnitNormal(const FVector2D& Start, const FVector2D& End)
{
	const FVector2D Normal(End.Y - Start.Y, Start.X - End.X);
	const double LengthSquared = Normal.SizeSquared();
	// A segment no longer than 1e-4 gets a zero normal; its dot product is then 0 and it is
	// parallel to nothing.
	return LengthSquared > 1e-8 ? Normal / std::sqrt(LengthSquared) : FVector2D(0.0, 0.0);
}
}

namespace BFSnapUtils
{
FBFCanvasSegment SegmentOnCanvas(const FBFSnappableLineSegment& Segment)
{
	return FBFCanvasSegment{BFPlacementUtils::PlacementToCanvas(Segment.Key.ParentHierarchy, Segment.Start),
		BFPlacementUtils::PlacementToCanvas(Segment.Key.ParentHierarchy, Segment.End)};
}

bool IntersectOnCanvas(const FBFSnappableLineSegment& A, const FBFCanvasSegment& AOnCanvas, const FBFSnappableLineSegment& B,
	const FBFCanvasSegment& BOnCanvas, FBFSnappablePoint& OutPoint)
{
	FVector2D Crossing;
	if (!BFUtils2D::IntersectSegments(AOnCanvas.Start, AOnCanvas.End, BOnCanvas.Start, BOnCanvas.End, Crossing, /*Margin=*/0.0f))
	{
		return false;
	}
	// A lends its key unless only B is in focus. Location must be in the placement of that same
	// key, or mapping it back to the canvas would miss the crossing.
	const FBFSnappableLineSegment& Chosen = A.bOutOfFocus && !B.bOutOfFocus ? B : A;
	OutPoint.Key = Chosen.Key;
	OutPoint.Key.KeyType = EBFSelectionKeyType::Point;
	OutPoint.bOutOfFocus = A.bOutOfFocus || B.bOutOfFocus;
	OutPoint.Location = BFPlacementUtils::CanvasToPlacement(Chosen.Key.ParentHierarchy, Crossing);
	OutPoint.PointType = EBFSnappablePointType::IntersectionPoint;
	return true;
}

bool AreSegmentsParallel(const FVector2D& StartA, const FVector2D& EndA, const FVector2D& StartB, const FVector2D& EndB)
{
	const float Dot = static_cast<float>(UnitNormal(StartA, EndA) | UnitNormal(StartB, EndB));
	// The absolute value lets opposite directions match. (0, 0)-(10, 0) and (0, 5)-(10, 5.1) give
	// about 0.99995 and pass; with an end at (10, 5.2) the 0.9998 fails.
	return std::fabs(Dot) >= ParallelDotThreshold;
}

std::vector<FBFSnappablePoint> GetIntersectionSnapPoints(
	const std::vector<FBFSnappableLineSegment>& Segments, const FVector2D& Cursor, float Tolerance)
{
	std::vector<FBFSnappablePoint> Points;
	const double ToleranceSquared = double(Tolerance) * double(Tolerance);
	// Each segment is taken onto the canvas once, not once per pair.
	std::vector<FBFCanvasSegment> OnCanvas;
	OnCanvas.reserve(Segments.size());
	for (const FBFSnappableLineSegment& Segment : Segments)
	{
		OnCanvas.push_back(SegmentOnCanvas(Segment));
	}
	for (size_t I = 0; I < Segments.size(); ++I)
	{
		for (size_t J = I + 1; J < Segments.size(); ++J)
		{
			FBFSnappablePoint Point;
			if (!IntersectOnCanvas(Segments[I], OnCanvas[I], Segments[J], OnCanvas[J], Point))
			{
				continue;
			}
			Point.Plane = Segments[I].Plane;
			Point.DistanceSquared = static_cast<float>(FVector2D::DistSquared(GetCanvasLocation(Point), Cursor));
			// The radius itself is outside: a crossing offset by (6, 8) has 100, which is not
			// below a tolerance of 10 squared.
			if (Point.DistanceSquared < ToleranceSquared)
			{
				Points.push_back(std::move(Point));
			}
		}
	}
	return Points;
}

FVector2D ClosestPointOnKeyedSegment(const FBFKeyedLineSegment& Segment, const FVector2D& Point)
{
	const FVector2D Direction = Segment.End - Segment.Start;
	const double LengthSquared = Direction.SizeSquared();
	if (LengthSquared <= 1e-8)
	{
		return Segment.Start;
	}
	// The factor is not clamped to the ends: for (0, 0)-(10, 0) and point (15, 3) it is 150 / 100
	// = 1.5, giving (15, 0), beyond End.
	return Segment.Start + Direction * (((Point - Segment.Start) | Direction) / LengthSquared);
}

FVector2D ProjectOntoSegmentLine(const FBFKeyedLineSegment& Segment, const FVector2D& CanvasPoint)
{
	FVector2D Direction = Segment.End - Segment.Start;
	if (Direction.GetSafeNormal().IsZero())
	{
		return Segment.Start;
	}
	const IBFPlaceableData* Placeable = Segment.Key != nullptr ? BFPlacementUtils::FindPlaceable(Segment.Key->ParentHierarchy) : nullptr;
	if (Placeable == nullptr)
	{
		return BFUtils2D::ProjectPointOnLine(CanvasPoint, Segment.Start, Direction);
	}
	// Start and Direction are in placement coordinates, so the canvas point is brought there for
	// the projection and the result taken back.
	const FVector2D InPlacement = Placeable->InverseTransformPointFromCanvas(CanvasPoint);
	return Placeable->TransformPointToCanvas(BFUtils2D::ProjectPointOnLine(InPlacement, Segment.Start, Direction));
}

FVector2D GetCanvasLocation(const FBFSnappableObject& Candidate)
{
	return BFPlacementUtils::PlacementToCanvas(Candidate.Key.ParentHierarchy, Candidate.Location);
}
}
