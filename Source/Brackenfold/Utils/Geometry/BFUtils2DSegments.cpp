// Segment and line intersections and overlaps of BFUtils2D.
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"

#include "Source/Brackenfold/Utils/Geometry/BFSegmentCrossing.h"

namespace
{

// The distance below which segment ends count as lying on the other segment's line.
constexpr float SameLineDistance = 1.0f;

// Both vectors must have unit length, as their dot product is then the cosine of the angle. The
// absolute value makes opposite directions parallel too.
bool AreUnitDirectionsParallel(const FVector2D& A, const FVector2D& B)
{
	return FMath::Abs(static_cast<float>(A | B)) >= BFUtils2D::ParallelCosine;
}

} // namespace

namespace BFUtils2D
{

bool IntersectSegments(const FVector2D& A0, const FVector2D& A1, const FVector2D& B0, const FVector2D& B1, FVector2D& OutPoint, float Margin)
{
	return BFSegmentCrossing::Intersect(A0, A1, B0, B1, SafeNormal(A1 - A0), SafeNormal(B1 - B0), OutPoint, Margin);
}

// The copies allow OutPoint to be the same variable as one of the end points.
bool IntersectSegmentsCopy(FVector2D A0, FVector2D A1, FVector2D B0, FVector2D B1, FVector2D& OutPoint, float Margin)
{
	return IntersectSegments(A0, A1, B0, B1, OutPoint, Margin);
}

// The hits come in edge order, not sorted by distance from Start. A segment through a corner can
// yield that point twice, once for each adjoining edge.
std::vector<FVector2D> IntersectSegmentWithPolygon(const FVector2D& Start, const FVector2D& End, std::vector<FVector2D> PolygonPoints)
{
	std::vector<FVector2D> Hits;
	const size_t Count = PolygonPoints.size();
	for (size_t Index = 0; Index < Count; ++Index)
	{
		FVector2D Hit;
		if (IntersectSegments(Start, End, PolygonPoints[Index], PolygonPoints[(Index + 1) % Count], Hit, 0.0f))
		{
			Hits.push_back(Hit);
		}
	}
	return Hits;
}

// The directions need not have unit length, since Along counts multiples of DA. For PA (0,0), DA
// (1,0), PB (3,-2) and DB (0,1) it is 3 / 1, giving (3,0). OutPoint is untouched when the result
// is false.
bool IntersectLines(const FVector2D& PA, const FVector2D& PB, const FVector2D& DA, const FVector2D& DB, FVector2D& OutPoint)
{
	if (DA.Size() == 0.0 || DB.Size() == 0.0)
	{
		return false;
	}
	// Keeps the divisor below away from zero, which it reaches for parallel lines.
	if (AreUnitDirectionsParallel(SafeNormal(DA), SafeNormal(DB)))
	{
		return false;
	}
	const float Along = static_cast<float>(((PA.Y - PB.Y) * DB.X - (PA.X - PB.X) * DB.Y) / (DB.Y * DA.X - DB.X * DA.Y));
	OutPoint = PA + DA * static_cast<double>(Along);
	return true;
}

// Compares the two segments as intervals along the first one. The sideways distance is not
// checked, so callers pair this with AreBothPointsNearLine. Intervals 0 to 10 and 8 to 15 share 10
// - 8 = 2, which must exceed Tolerance, so segments that merely meet end to end do not overlap.
bool SegmentsOverlap(const FVector2D& A, const FVector2D& B, const FVector2D& C, const FVector2D& D, float Tolerance)
{
	const FVector2D U = SafeNormal(B - A);
	const FVector2D V = SafeNormal(D - C);
	if (!AreUnitDirectionsParallel(U, V))
	{
		return false;
	}
	const float ProjectedA = static_cast<float>(A | U);
	const float ProjectedB = static_cast<float>(B | U);
	const float ProjectedC = static_cast<float>(C | U);
	const float ProjectedD = static_cast<float>(D | U);
	const float A0 = FMath::Min(ProjectedA, ProjectedB);
	const float A1 = FMath::Max(ProjectedA, ProjectedB);
	const float C0 = FMath::Min(ProjectedC, ProjectedD);
	const float C1 = FMath::Max(ProjectedC, ProjectedD);
	// Must come before the length test: for separate intervals the difference below is negative,
	// and its absolute value would pass the gap off as an overlap.
	if (C0 > A1 || A0 > C1)
	{
		return false;
	}
	return FMath::Abs(FMath::Min(A1, C1) - FMath::Max(A0, C0)) > Tolerance;
}

// The flag becomes true when both ends of the second segment lie within SameLineDistance of the
// first, and false for any other outcome past the line test. If the line test fails it keeps the
// caller's value.
bool SegmentsOverlapCollinear(const FVector2D& P0, const FVector2D& P1, const FVector2D& Q0, const FVector2D& Q1, bool& bOutSecondInsideFirst)
{
	if (!AreBothPointsNearLine(Q0, Q1, P0, P1, SameLineDistance))
	{
		return false;
	}
	const float DistanceQ0 = DistanceToSegment(Q0, P0, P1);
	const float DistanceQ1 = DistanceToSegment(Q1, P0, P1);
	if (DistanceQ0 <= SameLineDistance && DistanceQ1 <= SameLineDistance)
	{
		bOutSecondInsideFirst = true;
		return true;
	}
	bOutSecondInsideFirst = false;
	if (DistanceQ0 <= SameLineDistance || DistanceQ1 <= SameLineDistance)
	{
		return true;
	}
	// Neither end of Q is near P here, so the remaining overlap is P lying within Q.
	return IsPointWithinDistanceOfSegment(P0, Q0, Q1, SameLineDistance) || IsPointWithinDistanceOfSegment(P1, Q0, Q1, SameLineDistance);
}

bool SegmentTouchesSegment(const FVector2D& A0, const FVector2D& A1, const FVector2D& B0, const FVector2D& B1, float Tolerance)
{
	FVector2D Crossing;
	if (IntersectSegments(A0, A1, B0, B1, Crossing, 0.0f))
	{
		return true;
	}
	// With zero tolerance the crossing test alone decides, and ends lying near the other segment
	// are not looked at.
	if (Tolerance == 0.0f)
	{
		return false;
	}
	return IsPointWithinDistanceOfSegment(B0, A0, A1, Tolerance) || IsPointWithinDistanceOfSegment(B1, A0, A1, Tolerance)
		|| IsPointWithinDistanceOfSegment(A0, B0, B1, Tolerance) || IsPointWithinDistanceOfSegment(A1, B0, B1, Tolerance);
}

} // namespace BFUtils2D
