/*
 * Answers distance and intersection queries on segments, lines and planes in double precision,
 * keeping no state. Between vectors, | is the dot product and ^ the cross product. Most methods
 * solve for a fraction along a line and then step that far from its start, and the segment
 * distances build on ClosestPointOnSegment. The segment and multi-plane intersections test their
 * denominator and return false when it vanishes; the ray and line forms divide without a test.
 */
#include "Platform/Core/Math/MathUtility.h"

#include "Platform/Core/Math/Box.h"
#include "Platform/Core/Math/Plane.h"
#include "Platform/Core/Math/Vector.h"
#include "Platform/Core/Math/Vector2D.h"

FVector FMath::ClosestPointOnSegment(const FVector& Point, const FVector& StartPoint, const FVector& EndPoint)
{
	const FVector Segment = EndPoint - StartPoint;
	const FVector VectToPoint = Point - StartPoint;
	const double Dot1 = VectToPoint | Segment;
	// Also catches a zero-length segment, whose dot products are both 0, so the division below
	// never sees a zero Dot2.
	if (Dot1 <= 0.0)
	{
		return StartPoint;
	}
	const double Dot2 = Segment | Segment;
	// The projection falls at or past the end. Otherwise the ratio lies between 0 and 1: on a
	// segment from X 0 to 10, a point at X 4 gives 40 / 100 = 0.4.
	if (Dot2 <= Dot1)
	{
		return EndPoint;
	}
	return StartPoint + Segment * (Dot1 / Dot2);
}

FVector2D FMath::ClosestPointOnSegment2D(const FVector2D& Point, const FVector2D& StartPoint, const FVector2D& EndPoint)
{
	const FVector2D Segment = EndPoint - StartPoint;
	const FVector2D VectToPoint = Point - StartPoint;
	const double Dot1 = VectToPoint | Segment;
	// As in the 3D version, this test must precede the division because it handles coincident end
	// points.
	if (Dot1 <= 0.0)
	{
		return StartPoint;
	}
	const double Dot2 = Segment | Segment;
	if (Dot2 <= Dot1)
	{
		return EndPoint;
	}
	return StartPoint + Segment * (Dot1 / Dot2);
}

FVector FMath::ClosestPointOnLine(const FVector& LineStart, const FVector& LineEnd, const FVector& Point)
{
	const FVector Line = LineEnd - LineStart;
	const double LengthSquared = Line.SizeSquared();
	if (LengthSquared == 0.0)
	{
		return LineStart;
	}
	// The negated product equals (Point - LineStart) | Line. On a line from X 0 to 10, a point at
	// X 15 gives 1.5, clamped to 1, the end point.
	const double Along = Clamp(-((LineStart - Point) | Line) / LengthSquared, 0.0, 1.0);
	return LineStart + Line * Along;
}

FVector FMath::ClosestPointOnInfiniteLine(const FVector& LineStart, const FVector& LineEnd, const FVector& Point)
{
	const FVector Line = LineEnd - LineStart;
	const double LengthSquared = Line.SizeSquared();
	// The limit applies to the squared length, so end points closer than about 0.0001 count as one
	// point.
	if (LengthSquared < UE_DOUBLE_SMALL_NUMBER)
	{
		return LineStart;
	}
	return LineStart + Line * (-((LineStart - Point) | Line) / LengthSquared);
}

double FMath::PointDistToSegmentSquared(const FVector& Point, const FVector& StartPoint, const FVector& EndPoint)
{
	// Skips the square root, which is enough for comparing distances; compare it with squared
	// limits.
	return (Point - ClosestPointOnSegment(Point, StartPoint, EndPoint)).SizeSquared();
}

double FMath::PointDistToSegment(const FVector& Point, const FVector& StartPoint, const FVector& EndPoint)
{
	return (Point - ClosestPointOnSegment(Point, StartPoint, EndPoint)).Size();
}

double FMath::PointDistToLine(const FVector& Point, const FVector& Direction, const FVector& Origin)
{
	// Normalising lets callers pass a direction of any nonzero length. The direction is used twice
	// below, so an unnormalised length of 2 would make the step four times too long.
	const FVector SafeDir = Direction.GetSafeNormal();
	const FVector ClosestPoint = Origin + SafeDir * ((Point - Origin) | SafeDir);
	return (ClosestPoint - Point).Size();
}

double FMath::RayPlaneIntersectionParam(const FVector& RayOrigin, const FVector& RayDirection, const FPlane& Plane)
{
	const FVector PlaneNormal = Plane.GetNormal();
	const FVector PlaneOrigin = PlaneNormal * Plane.W;
	// The result counts multiples of RayDirection, not distance, and is negative for a plane
	// behind the origin. From Z 10 with direction (0,0,-2), the plane Z = 0 gives -10 / -2 = 5.
	return ((PlaneOrigin - RayOrigin) | PlaneNormal) / (RayDirection | PlaneNormal);
}

FVector FMath::RayPlaneIntersection(const FVector& RayOrigin, const FVector& RayDirection, const FPlane& Plane)
{
	return RayOrigin + RayDirection * RayPlaneIntersectionParam(RayOrigin, RayDirection, Plane);
}

FVector FMath::LinePlaneIntersection(const FVector& Point1, const FVector& Point2, const FVector& PlaneOrigin, const FVector& PlaneNormal)
{
	const FVector Line = Point2 - Point1;
	// The normal's length cancels out, so it need not be a unit vector. The hit may lie outside
	// the stretch between the two points.
	return Point1 + Line * (((PlaneOrigin - Point1) | PlaneNormal) / (Line | PlaneNormal));
}

FVector FMath::LinePlaneIntersection(const FVector& Point1, const FVector& Point2, const FPlane& Plane)
{
	const FVector Line = Point2 - Point1;
	return Point1 + Line * ((Plane.W - (Point1 | Plane)) / (Line | Plane));
}

bool FMath::SegmentPlaneIntersection(const FVector& StartPoint, const FVector& EndPoint, const FPlane& Plane, FVector& OutIntersectionPoint)
{
	const FVector Segment = EndPoint - StartPoint;
	const double Denominator = Segment | Plane;
	// A segment lying within the plane also ends here, as it has no single crossing point.
	if (Denominator == 0.0)
	{
		return false;
	}
	const double Along = (Plane.W - (StartPoint | Plane)) / Denominator;
	// Both end points count as hits. The output is left untouched on every false return.
	if (Along < 0.0 || Along > 1.0)
	{
		return false;
	}
	OutIntersectionPoint = StartPoint + Segment * Along;
	return true;
}

bool FMath::SegmentIntersection2D(const FVector& SegmentStartA, const FVector& SegmentEndA, const FVector& SegmentStartB, const FVector& SegmentEndB, FVector& OutIntersectionPoint)
{
	const FVector VectorA = SegmentEndA - SegmentStartA;
	const FVector VectorB = SegmentEndB - SegmentStartB;
	// The 2D cross product of the two directions. It is zero for parallel segments, including
	// collinear overlapping ones, and for a segment without XY length.
	const double Denominator = -VectorB.X * VectorA.Y + VectorA.X * VectorB.Y;
	if (Denominator == 0.0)
	{
		return false;
	}
	const double AlongB = (-VectorA.Y * (SegmentStartA.X - SegmentStartB.X) + VectorA.X * (SegmentStartA.Y - SegmentStartB.Y)) / Denominator;
	// For (0,0)-(4,4) against (0,4)-(4,0), the denominator is -32 and both fractions are 0.5,
	// giving (2,2).
	const double AlongA = (VectorB.X * (SegmentStartA.Y - SegmentStartB.Y) - VectorB.Y * (SegmentStartA.X - SegmentStartB.X)) / Denominator;
	if (AlongB < 0.0 || AlongB > 1.0 || AlongA < 0.0 || AlongA > 1.0)
	{
		return false;
	}
	OutIntersectionPoint = SegmentStartA + VectorA * AlongA;
	return true;
}

bool FMath::IntersectPlanes3(FVector& OutIntersection, const FPlane& P1, const FPlane& P2, const FPlane& P3)
{
	// Squared in float, as the threshold is quoted: (0.001f * 0.001f) is 1.0000001111620804e-6.
	constexpr float DeterminantThreshold = 0.001f * 0.001f;
	const FVector N1 = P1.GetNormal();
	const FVector N2 = P2.GetNormal();
	const FVector N3 = P3.GetNormal();
	const double Det = (N1 ^ N2) | N3;
	// Squaring ignores the sign, which depends only on the order of the planes. The determinant
	// nears zero when two normals are parallel or all three lie in one plane.
	if (Det * Det < static_cast<double>(DeterminantThreshold))
	{
		OutIntersection = FVector::ZeroVector;
		return false;
	}
	// For X = 1, Y = 2 and Z = 3 the determinant is 1 and the sum gives (1,2,3).
	OutIntersection = ((N2 ^ N3) * P1.W + (N3 ^ N1) * P2.W + (N1 ^ N2) * P3.W) / Det;
	return true;
}

bool FMath::IntersectPlanes2(FVector& OutPoint, FVector& OutDirection, const FPlane& P1, const FPlane& P2)
{
	const FVector N1 = P1.GetNormal();
	const FVector N2 = P2.GetNormal();
	OutDirection = N1 ^ N2;
	const double DD = OutDirection.SizeSquared();
	// For unit normals DD is the squared sine of the angle between the planes, so planes within
	// about 0.06 degrees count as parallel.
	if (DD < static_cast<double>(0.001f * 0.001f))
	{
		OutPoint = FVector::ZeroVector;
		OutDirection = FVector::ZeroVector;
		return false;
	}
	// The point of the line nearest the origin: the third plane through the origin along it.
	OutPoint = ((N2 ^ OutDirection) * P1.W + (OutDirection ^ N1) * P2.W) / DD;
	// Normalising must wait until here: OutPoint is computed from the raw cross product, whose
	// squared length is the divisor DD.
	OutDirection.Normalize();
	return true;
}

bool FMath::PointBoxIntersection(const FVector& Point, const FBox& Box)
{
	return Box.IsInsideOrOn(Point);
}
