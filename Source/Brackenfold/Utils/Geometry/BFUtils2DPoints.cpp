// Points, boxes, distances, closest points and point classification of BFUtils2D.
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"

#include "Source/Brackenfold/Utils/Geometry/BFRing2D.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils3D.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace BFUtils2D
{

// Rounds the distance from Origin to Point to the nearest multiple of Step, halves upwards, and
// keeps the direction. With Origin (0,0), Point (3,4) and Step 2 the distance 5 gives floor(2.5 +
// 0.5) * 2 = 6, so the result is (3.6, 4.8). A Step of zero keeps the distance.
FVector2D SnapDistanceAlongDirection(const FVector2D& Origin, const FVector2D& Point, float Step)
{
	const FVector2D Offset = Point - Origin;
	const double DistanceSquared = Offset.SizeSquared();
	const double Distance = std::sqrt(DistanceSquared);
	// Below a distance of 1e-4 the direction is zero, which avoids dividing by zero and makes the
	// result Origin itself.
	const FVector2D Direction = DistanceSquared > 1e-8 ? Offset / Distance : FVector2D(0.0, 0.0);
	const double Snapped = Step != 0.0f ? std::floor(Distance / double(Step) + 0.5) * double(Step) : Distance;
	return Origin + Direction * Snapped;
}

// Sorts the points by falling angle around Centre, which is clockwise with Y pointing up. The
// result is empty when there are no points or Centre lies outside their widened box, and it can be
// shorter than the input because near duplicates are dropped.
std::vector<FVector2D> OrderPointsAroundCentre(const std::vector<FVector2D>& Points, const FVector2D& Centre)
{
	if (Points.empty())
	{
		return {};
	}
	// The margin of 1 gives width to a flat box: points that all have X = 5 span 4 to 6, so a
	// Centre with X = 5 passes the strict test.
	const FBox2D Box = GetBoundingBox(FBFPolygonView(Points), 1.0f);
	if (!(Centre.X > Box.Min.X && Centre.X < Box.Max.X && Centre.Y > Box.Min.Y && Centre.Y < Box.Max.Y))
	{
		return {};
	}
	constexpr double SameCorner = 2.0;
	std::vector<std::pair<double, FVector2D>> Kept;
	for (const FVector2D& Point : Points)
	{
		// Compares per axis and only with points already kept, so the first of a group wins. Of
		// (0,0), (2,2) and (3,0) the second is dropped, while the third stays because it is 3 away
		// from the first in X.
		const bool bNearKept = std::any_of(Kept.begin(), Kept.end(), [&Point](const std::pair<double, FVector2D>& Other) {
			return std::abs(Point.X - Other.second.X) <= SameCorner && std::abs(Point.Y - Other.second.Y) <= SameCorner;
		});
		if (!bNearKept)
		{
			const double Degrees = std::atan2(Point.Y - Centre.Y, Point.X - Centre.X) * (180.0 / 3.14159265358979323846);
			// Moves the range of atan2 into 0 to 360, so -90 degrees becomes 270 and sorts ahead
			// of 180.
			Kept.emplace_back(std::fmod(Degrees + 360.0, 360.0), Point);
		}
	}
	// Points at equal angles keep their input order.
	std::stable_sort(Kept.begin(), Kept.end(), [](const auto& A, const auto& B) { return A.first > B.first; });
	std::vector<FVector2D> Ordered;
	Ordered.reserve(Kept.size());
	for (const auto& Entry : Kept)
	{
		Ordered.push_back(Entry.second);
	}
	return Ordered;
}

// The mean of the corners, not the centroid of the area, so closely spaced corners pull it towards
// them. The sums are rounded to single precision after each addition. The view needs at least one
// point, since the count is the divisor.
FVector2D GetAveragePoint(const FBFPolygonView& View)
{
	float SumX = 0.0f;
	float SumY = 0.0f;
	const int32 Count = View.Num();
	for (int32 Index = 0; Index < Count; ++Index)
	{
		const FVector2D& Point = View.GetPoint(Index);
		SumX = static_cast<float>(static_cast<double>(SumX) + Point.X);
		SumY = static_cast<float>(static_cast<double>(SumY) + Point.Y);
	}
	const float Divisor = static_cast<float>(Count);
	return FVector2D(SumX / Divisor, SumY / Divisor);
}

FBox2D GetBoundingBox(const FBFPolygonView& View, float Margin)
{
	FBox2D Box;
	const int32 Count = View.Num();
	for (int32 Index = 0; Index < Count; ++Index)
	{
		Box += View.GetPoint(Index);
	}
	Box.Min -= FVector2D(Margin, Margin);
	Box.Max += FVector2D(Margin, Margin);
	// Set whether or not a point was added, so the flag does not tell a caller that the view had
	// points.
	Box.bIsValid = true;
	return Box;
}

FVector2D GetMidpoint(const FVector2D& A, const FVector2D& B)
{
	return A + (B - A) * 0.5;
}

// Works in X and Y only. Sorting the two corners per axis keeps Min below Max for negative extents
// too: centre (0,0) with extent (-2,3) still gives (-2,-3) to (2,3).
FBox2D GetCenterExtentBounds(const FVector& Center, const FVector& Extent)
{
	const FVector2D First(Center.X - Extent.X, Center.Y - Extent.Y);
	const FVector2D Second(Center.X + Extent.X, Center.Y + Extent.Y);
	return FBox2D(FVector2D::Min(First, Second), FVector2D::Max(First, Second));
}

// Extent is a half size, so the result is twice its length in the XY plane: an extent of (3,4)
// gives a 6 by 8 box and a diagonal of 10.
float GetCenterExtentDiagonal(const FVector& Center, const FVector& Extent)
{
	const FBox2D Box = GetCenterExtentBounds(Center, Extent);
	const FVector2D Diagonal = Box.Max - Box.Min;
	return static_cast<float>(std::sqrt(Diagonal.X * Diagonal.X + Diagonal.Y * Diagonal.Y));
}

// Direction is also an output: the caller's vector is normalised in place. The line has no ends,
// so the foot can lie behind Origin when Along is negative.
FVector2D ProjectPointOnLine(const FVector2D& Point, const FVector2D& Origin, FVector2D& Direction)
{
	Direction = SafeNormal(Direction);
	const float Along = static_cast<float>((Point - Origin) | Direction);
	return Origin + Direction * Along;
}

float DistanceToSegment(const FVector2D& Point, const FVector2D& Start, const FVector2D& End)
{
	return static_cast<float>(FVector2D::Distance(Point, FMath::ClosestPointOnSegment2D(Point, Start, End)));
}

// Measures to the endless line, unlike DistanceToSegment. For Point (10,3), Origin (0,0) and
// Direction (1,0) the result is 3, while the segment from (0,0) to (1,0) would be about 9.49 away.
float DistancePointToLine(const FVector2D& Point, const FVector2D& Origin, const FVector2D& Direction)
{
	const FVector2D Unit = SafeNormal(Direction);
	const float Along = static_cast<float>((Point - Origin) | Unit);
	const FVector2D Foot = Origin + Unit * Along;
	return static_cast<float>(FVector2D::Distance(Point, Foot));
}

// The limit is inclusive and compared in double precision, without the rounding to float that
// DistanceToSegment applies.
bool IsPointWithinDistanceOfSegment(const FVector2D& Point, const FVector2D& Start, const FVector2D& End, float Distance)
{
	return static_cast<double>(Distance) >= FVector2D::Distance(Point, FMath::ClosestPointOnSegment2D(Point, Start, End));
}

// Measures to the outline only, so a point deep inside the loop is not near it. The modulo adds
// the closing edge from the last point to the first, and an empty loop gives false.
bool IsPointNearLoop(const FVector2D& Point, const std::vector<FVector2D>& Loop, float Distance)
{
	const size_t Count = Loop.size();
	for (size_t Index = 0; Index < Count; ++Index)
	{
		const FVector2D Closest = FMath::ClosestPointOnSegment2D(Point, Loop[Index], Loop[(Index + 1) % Count]);
		if (FVector2D::Distance(Point, Closest) <= static_cast<double>(Distance))
		{
			return true;
		}
	}
	return false;
}

// Tests P and Q against the endless line through A and B, so they may lie far beyond both ends.
// Callers that need a shared stretch must also check the overlap.
bool AreBothPointsNearLine(const FVector2D& A, const FVector2D& B, const FVector2D& P, const FVector2D& Q, float Tolerance)
{
	const FVector2D Direction = SafeNormal(B - A);
	for (const FVector2D* Point : {&P, &Q})
	{
		const float Along = static_cast<float>((*Point - A) | Direction);
		const FVector2D Foot = A + Direction * Along;
		const float Distance = static_cast<float>(FVector2D::Distance(*Point, Foot));
		// The limit is strict, so a Tolerance of zero accepts nothing, and the negated form also
		// rejects a distance that is not a number.
		if (!(Distance < Tolerance))
		{
			return false;
		}
	}
	return true;
}

// Moves interior points to the outline as well, unlike ClosestPointOnPolygonIfOutside. An empty
// view returns Point, and between equally near edges the first one wins.
FVector2D ClosestPointOnPolygonEdges(const FVector2D& Point, const FBFPolygonView& View)
{
	float BestSquared = std::numeric_limits<float>::max();
	FVector2D Best = Point;
	const int32 Count = View.Num();
	for (int32 Index = 0; Index < Count; ++Index)
	{
		const FVector2D Closest = FMath::ClosestPointOnSegment2D(Point, View.GetPoint(Index), View.GetPointWrapped(Index, 1));
		const float Squared = static_cast<float>(FVector2D::DistSquared(Point, Closest));
		if (Squared < BestSquared)
		{
			BestSquared = Squared;
			Best = Closest;
		}
	}
	return Best;
}

// Containment is decided first, and only a contained point is then measured against the outline.
// In a square from 0 to 10 with Tolerance 1, the contained point (0.5, 5) is over 5 from each
// corner but 0.5 from the left edge, so it is PointOnOutline.
int32 ClassifyPointAgainstPolygon(const FVector2D& Point, const FBFPolygonView& View, float Tolerance, FBFPolygonViewCache* Cache)
{
	if (!View.ContainsPointWithHoles(Point, Tolerance, Cache))
	{
		return PointOutside;
	}
	const int32 Count = View.Num();
	if (Count <= 0)
	{
		return PointInside;
	}
	for (int32 Index = 0; Index < Count; ++Index)
	{
		if (FVector2D::Distance(Point, View.GetPoint(Index)) <= static_cast<double>(Tolerance))
		{
			return PointOnOutline;
		}
	}
	for (int32 Index = 0; Index < Count; ++Index)
	{
		if (DistanceToSegment(Point, View.GetPoint(Index), View.GetPointWrapped(Index, 1)) <= Tolerance)
		{
			return PointOnOutline;
		}
	}
	return PointInside;
}

// Points inside or on the outline come back unchanged, because the classification runs with zero
// tolerance. Others move to the nearest edge point, searched in double precision.
FVector2D ClosestPointOnPolygonIfOutside(const FVector2D& Point, const FBFPolygonView& View)
{
	if (ClassifyPointAgainstPolygon(Point, View, 0.0f, nullptr) != PointOutside)
	{
		return Point;
	}
	double BestSquared = std::numeric_limits<double>::max();
	FVector2D Best = Point;
	const int32 Count = View.Num();
	for (int32 Index = 0; Index < Count; ++Index)
	{
		const FVector2D Closest = FMath::ClosestPointOnSegment2D(Point, View.GetPoint(Index), View.GetPointWrapped(Index, 1));
		const double Squared = FVector2D::DistSquared(Point, Closest);
		if (Squared < BestSquared)
		{
			BestSquared = Squared;
			Best = Closest;
		}
	}
	return Best;
}

// Solves the problem in 2D: drops Point onto the polygon's plane, turns everything until the plane
// is level, finds the closest point there and turns it back. The corners are taken by value
// because the rotation overwrites them. The first three define the plane, so the others must lie
// in it.
FVector ClosestPointOnPlanarPolygon(const FVector& Point, std::vector<FVector> PolygonPoints)
{
	if (PolygonPoints.size() < 3)
	{
		return Point;
	}
	const FVector Normal = ((PolygonPoints[1] - PolygonPoints[0]) ^ (PolygonPoints[2] - PolygonPoints[0])).GetSafeNormal();
	// When the first three corners lie on one line they give no normal, and Point is returned
	// without being projected.
	if (Normal.IsZero())
	{
		return Point;
	}
	const FVector Up(0.0, 0.0, 1.0);
	// Removes the signed distance to the plane. For the plane Z = 5 and Point (1,2,8) that
	// distance is 8 - 5 = 3, which leaves (1,2,5).
	const FVector OnPlane = Point - Normal * ((Point | Normal) - (PolygonPoints[0] | Normal));
	// Travels with the corners so that it gets exactly their rotation, or none when the helper
	// leaves nearly parallel normals alone. It must be popped again before the ring is built.
	PolygonPoints.push_back(OnPlane);
	BFUtils3D::RotatePointsBetweenNormals(PolygonPoints, Normal, Up);
	const FVector Flat = PolygonPoints.back();
	PolygonPoints.pop_back();

	FBFRing2D Ring = FBFRing2D::FromRawPoints(PolygonPoints);
	// Brings the ring into clockwise order, whichever way the caller listed the corners.
	if (Ring.IsCounterClockwise())
	{
		std::reverse(Ring.Points.begin(), Ring.Points.end());
	}
	const FVector2D Closest = ClosestPointOnPolygonIfOutside(FVector2D(Flat.X, Flat.Y), FBFPolygonView(Ring.Points));
	// The level plane has one height, so the Z of the projected point is also right for the
	// closest point. Swapping the two normals in the next call undoes the first rotation.
	std::vector<FVector> Result = {FVector(Closest.X, Closest.Y, Flat.Z)};
	BFUtils3D::RotatePointsBetweenNormals(Result, Up, Normal);
	return Result[0];
}

double PointInTriangleReach(const FVector2D& Point)
{
	// Twice the margin keeps rounding of large coordinates out.
	return 2.0 * PointInTriangleMargin + 1e-9 * (FMath::Abs(Point.X) + FMath::Abs(Point.Y));
}

// Accepts either winding: a point is inside when it lies on the same side of all three edges.
// Points that fail this still pass within PointInTriangleMargin of an edge.
bool IsPointInTriangle(const FVector2D& Point, const FVector2D& A, const FVector2D& B, const FVector2D& C)
{
	const bool bSideAB = ((B - A) ^ (Point - A)) <= 0.0;
	const bool bSideBC = ((C - B) ^ (Point - B)) <= 0.0;
	const bool bSideCA = ((A - C) ^ (Point - C)) <= 0.0;
	// Corners on one line enclose nothing: every point of that line would pass the signs, however
	// far beyond the corners, so only the edges' margin counts.
	const bool bFlat = ((B - A) ^ (C - A)) == 0.0;
	// A zero cross product counts as the negative side, so edge points pass here for one winding
	// only. With A (0,0), B (4,0), C (0,4) and Point (2,0) the products are 0, 8 and 8, the signs
	// differ, and the margin test below accepts the point.
	if (!bFlat && bSideAB == bSideBC && bSideBC == bSideCA)
	{
		return true;
	}
	// Farther than this from the triangle's box, no edge can lie within the margin; the test
	// only saves the three distances.
	const double Reach = PointInTriangleReach(Point);
	if (Point.X < FMath::Min3(A.X, B.X, C.X) - Reach || Point.X > FMath::Max3(A.X, B.X, C.X) + Reach
		|| Point.Y < FMath::Min3(A.Y, B.Y, C.Y) - Reach || Point.Y > FMath::Max3(A.Y, B.Y, C.Y) + Reach)
	{
		return false;
	}
	return IsPointWithinDistanceOfSegment(Point, A, B, PointInTriangleMargin) || IsPointWithinDistanceOfSegment(Point, B, C, PointInTriangleMargin)
		|| IsPointWithinDistanceOfSegment(Point, C, A, PointInTriangleMargin);
}

// Uses the first three points of the view and ignores further ones.
bool IsPointInTriangle(const FVector2D& Point, const FBFPolygonView& Triangle)
{
	if (Triangle.Num() < 3)
	{
		return false;
	}
	return IsPointInTriangle(Point, Triangle.GetPoint(0), Triangle.GetPoint(1), Triangle.GetPoint(2));
}

// Tests a single point of A, so it only tells containment when the outlines are already known not
// to cross. The centre of one triangle from the triangulation lies within A even when A is
// concave, where the mean of all corners could fall outside.
bool IsLoopInsideLoop(float Tolerance, const FBFPolygonView& A, FBFPolygonViewCache* CacheA, const FBFPolygonView& B, FBFPolygonViewCache* CacheB)
{
	const std::vector<uint32> Indices = A.Triangulate(CacheA);
	// Clamping before the cast keeps a negative count from wrapping to a huge unsigned limit,
	// which would let the index checks pass.
	const uint32 Count = static_cast<uint32>(FMath::Max(A.Num(), 0));
	if (Indices.size() < 3 || Indices[0] >= Count || Indices[1] >= Count || Indices[2] >= Count)
	{
		return false;
	}
	const FVector2D Centroid = (A.GetPoint(static_cast<int32>(Indices[0])) + A.GetPoint(static_cast<int32>(Indices[1]))
								   + A.GetPoint(static_cast<int32>(Indices[2])))
		/ 3.0;
	return B.ContainsPoint(Centroid, Tolerance, CacheB);
}

// Returns the edge whose normal agrees best with Direction, which is normalised in place for the
// caller. The normals point outwards for counter-clockwise outlines: the bottom edge (0,0) to
// (10,0) yields (0,-1).
std::pair<FVector2D, FVector2D> FindEdgeFacingDirection(const FBFPolygonView& View, FVector2D& Direction)
{
	Direction = SafeNormal(Direction);
	std::pair<FVector2D, FVector2D> Edge(FVector2D(0.0, 0.0), FVector2D(0.0, 0.0));
	// The smallest positive float, not the lowest value, so only edges that face Direction can
	// win. If none does, both returned points are zero.
	float BestScore = std::numeric_limits<float>::min();
	const int32 Count = View.Num();
	for (int32 Index = 0; Index < Count; ++Index)
	{
		const FVector2D& Start = View.GetPoint(Index);
		const FVector2D& End = View.GetPointWrapped(Index, 1);
		const FVector2D Delta = End - Start;
		const FVector2D Normal = SafeNormal(FVector2D(Delta.Y, -Delta.X));
		const float Score = static_cast<float>(Direction | Normal);
		if (Score > BestScore)
		{
			BestScore = Score;
			Edge = {Start, End};
		}
	}
	return Edge;
}

std::pair<FVector2D, FVector2D> FindBoxEdgeFacingDirection(const FBox2D& Box, FVector2D& Direction)
{
	// The counter-clockwise order makes the edge normals point out of the box. Direction (1,0)
	// selects the edge at Max.X, and (1,1) does too, since it is listed before the equally good
	// top edge.
	const std::vector<FVector2D> Corners = {Box.Min, FVector2D(Box.Max.X, Box.Min.Y), Box.Max, FVector2D(Box.Min.X, Box.Max.Y)};
	return FindEdgeFacingDirection(FBFPolygonView(Corners), Direction);
}

} // namespace BFUtils2D
