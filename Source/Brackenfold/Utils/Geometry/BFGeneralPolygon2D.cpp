/*
 * Checks candidate holes against an outer ring using plain comparisons without a tolerance.
 * AddHole tests the hole's points first, then its edges against the outer ring, then overlap with
 * the holes already held, and finally its winding; only a hole that passes them all is stored. The
 * outer ring's winding is measured once, in the constructor.
 */
#include "Source/Brackenfold/Utils/Geometry/BFGeneralPolygon2D.h"

#include "Platform/Core/Math/Box2D.h"

namespace
{

// Sign of (B - A) x (C - A): 1, -1 or 0.
int32 Orientation(const FVector2D& A, const FVector2D& B, const FVector2D& C)
{
	const double Cross = (B - A) ^ (C - A);
	return Cross > 0.0 ? 1 : (Cross < 0.0 ? -1 : 0);
}

// Only a bounding box test, so P must already be known to be collinear with A and B.
bool OnSegment(const FVector2D& A, const FVector2D& B, const FVector2D& P)
{
	return FMath::Min(A.X, B.X) <= P.X && P.X <= FMath::Max(A.X, B.X) && FMath::Min(A.Y, B.Y) <= P.Y && P.Y <= FMath::Max(A.Y, B.Y);
}

// Whether the closed segments share a point (touching and collinear overlap included).
bool SegmentsMeet(const FVector2D& P1, const FVector2D& P2, const FVector2D& Q1, const FVector2D& Q2)
{
	const int32 O1 = Orientation(P1, P2, Q1);
	const int32 O2 = Orientation(P1, P2, Q2);
	const int32 O3 = Orientation(Q1, Q2, P1);
	const int32 O4 = Orientation(Q1, Q2, P2);
	// Each segment's ends lie on different sides of the other's line, or one end lies on it.
	// Collinear segments have four zeros and need the range tests below.
	if (O1 != O2 && O3 != O4)
	{
		return true;
	}
	return (O1 == 0 && OnSegment(P1, P2, Q1)) || (O2 == 0 && OnSegment(P1, P2, Q2)) || (O3 == 0 && OnSegment(Q1, Q2, P1))
		|| (O4 == 0 && OnSegment(Q1, Q2, P2));
}

// Even-odd rule with a ray towards +X.
bool RingContains(const std::vector<FVector2D>& Ring, const FVector2D& Point)
{
	bool bInside = false;
	const size_t Count = Ring.size();
	// For an empty ring Count - 1 wraps around, but the loop then never runs and the point counts
	// as outside.
	for (size_t I = 0, J = Count - 1; I < Count; J = I++)
	{
		const FVector2D& A = Ring[I];
		const FVector2D& B = Ring[J];
		// One strict and one non-strict side make a vertex level with the point count for only one
		// of two edges passing through it. Horizontal edges drop out, so the division below never
		// has a zero divisor.
		if ((A.Y > Point.Y) != (B.Y > Point.Y))
		{
			const double CrossX = A.X + (Point.Y - A.Y) * (B.X - A.X) / (B.Y - A.Y);
			// In the square from (0, 0) to (4, 4), point (1, 2) has only the crossing at X = 4 to
			// its right: one flip, inside.
			if (Point.X < CrossX)
			{
				bInside = !bInside;
			}
		}
	}
	return bInside;
}

bool RingsMeet(const std::vector<FVector2D>& RingA, const std::vector<FVector2D>& RingB)
{
	for (size_t I = 0; I < RingA.size(); ++I)
	{
		const FVector2D& A0 = RingA[I];
		const FVector2D& A1 = RingA[(I + 1) % RingA.size()];
		for (size_t J = 0; J < RingB.size(); ++J)
		{
			if (SegmentsMeet(A0, A1, RingB[J], RingB[(J + 1) % RingB.size()]))
			{
				return true;
			}
		}
	}
	return false;
}

bool RingsOverlap(const std::vector<FVector2D>& RingA, const std::vector<FVector2D>& RingB)
{
	const FBox2D BoxA(RingA);
	const FBox2D BoxB(RingB);
	if (!BoxA.bIsValid || !BoxB.bIsValid || BoxA.Min.X > BoxB.Max.X || BoxB.Min.X > BoxA.Max.X || BoxA.Min.Y > BoxB.Max.Y
		|| BoxB.Min.Y > BoxA.Max.Y)
	{
		return false;
	}
	for (const FVector2D& Point : RingB)
	{
		if (RingContains(RingA, Point))
		{
			return true;
		}
	}
	// Both directions are needed: when one ring encloses the other, only the inner ring's points
	// are inside.
	for (const FVector2D& Point : RingA)
	{
		if (RingContains(RingB, Point))
		{
			return true;
		}
	}
	// Two bars forming a plus overlap with no vertex of either inside the other; only their edges
	// show it.
	return RingsMeet(RingA, RingB);
}

} // namespace

FBFGeneralPolygon2D::FBFGeneralPolygon2D(std::vector<FVector2D> InOuter)
	: Outer(std::move(InOuter))
	, bOuterIsClockwise(SignedArea(Outer) < 0.0)
{
}

bool FBFGeneralPolygon2D::AddHole(std::vector<FVector2D> Hole)
{
	if (Outer.empty() || Hole.empty())
	{
		return false;
	}
	for (const FVector2D& Point : Hole)
	{
		if (!RingContains(Outer, Point))
		{
			return false;
		}
	}
	// Points inside are not enough: across a notch in the outer ring, an edge between two inside
	// points can leave it.
	if (RingsMeet(Hole, Outer))
	{
		return false;
	}
	for (const std::vector<FVector2D>& Accepted : Holes)
	{
		if (RingsOverlap(Hole, Accepted))
		{
			return false;
		}
	}
	if ((SignedArea(Hole) < 0.0) == bOuterIsClockwise)
	{
		return false;
	}
	Holes.push_back(std::move(Hole));
	return true;
}

double FBFGeneralPolygon2D::SignedArea(const std::vector<FVector2D>& Ring)
{
	double Sum = 0.0;
	const size_t Count = Ring.size();
	for (size_t I = 0; I < Count; ++I)
	{
		const FVector2D& A = Ring[I];
		const FVector2D& B = Ring[(I + 1) % Count];
		// For (0, 0), (2, 0), (2, 1) the terms are 0, 2 and 0, giving an area of 1.
		Sum += A.X * B.Y - B.X * A.Y;
	}
	return Sum * 0.5;
}
