/*
 * Answers questions of orientation, triangulation and containment about a ring of points that
 * stays where its owner keeps it. Num and GetPoint hide how the points are stored; the other
 * queries read through them or hand earcut a copied array. IsCounterClockwise and ContainsPoint
 * can share one triangulation through an optional cache, whereas IsPointInside casts rays and
 * needs none. The viewed points must outlive the view, and must stay unchanged for as long as a
 * cache filled from them is used.
 */
#include "Source/Brackenfold/Utils/Geometry/BFPolygonView.h"

#include "Dependencies/earcut/earcut.hpp"
#include "Platform/Core/Math/Box2D.h"
#include "Platform/Core/Misc/AssertionMacros.h"
#include "Source/Brackenfold/Utils/Geometry/BFPolygon2D.h"
#include "Source/Brackenfold/Utils/Geometry/BFRing2D.h"
#include "Source/Brackenfold/Utils/Geometry/BFSegmentCrossing.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"

#include <array>
#include <cmath>
#include <optional>
#include <utility>

namespace
{

// A vote needs a triangle of at least this area (square units) so that slivers do not decide.
constexpr float DecidingTriangleArea = 1.0f;

// Ray casting: a crossing this close (squared) to an edge's end abandons the ray.
constexpr double RayVertexDistanceSquared = 1.0;

// The view refers to the array without copying it, so the triangle is a named local that outlives
// the view.
bool TriangleIsCounterClockwiseBySignedArea(const FVector2D& A, const FVector2D& B, const FVector2D& C)
{
	const std::vector<FVector2D> Triangle = {A, B, C};
	return FBFPolygonView(Triangle).IsCounterClockwiseBySignedArea();
}

// Sign of (B - A) x (C - A).
int32 Side(const FVector2D& A, const FVector2D& B, const FVector2D& C)
{
	const double Cross = (B - A) ^ (C - A);
	return Cross > 0.0 ? 1 : (Cross < 0.0 ? -1 : 0);
}

// Whether the closed segments share a point, by orientation signs alone.
bool SegmentsShareAPoint(const FVector2D& P1, const FVector2D& P2, const FVector2D& Q1, const FVector2D& Q2)
{
	return Side(P1, P2, Q1) * Side(P1, P2, Q2) <= 0 && Side(Q1, Q2, P1) * Side(Q1, Q2, P2) <= 0;
}

} // namespace

FBFPolygonView::FBFPolygonView(const FBFRing2D& InRing)
	: Kind(KindRing)
	, Ring(&InRing)
{
}

// A function-local static, so that the getters can return a reference even when there is no point
// to refer to.
const FVector2D& FBFPolygonView::ZeroPoint()
{
	static const FVector2D Zero(0.0, 0.0);
	return Zero;
}

int32 FBFPolygonView::Num() const
{
	switch (Kind)
	{
	case KindPoints:
		return static_cast<int32>(PointArray->size());
	case KindRecords:
	case KindMatchRecords:
	case KindNodes:
		return ElementCount;
	case KindRing:
		return static_cast<int32>(Ring->Points.size());
	default:
		// An unset view counts -1, which tests for Count <= 0 treat like an empty ring. Code that
		// turns the count into an unsigned size has to clamp it first.
		return -1;
	}
}

// The index is not checked here and must lie in 0 to Num() - 1; GetPointWrapped brings other
// indices into that range.
const FVector2D& FBFPolygonView::GetPoint(int32 Index) const
{
	switch (Kind)
	{
	case KindPoints:
		return (*PointArray)[static_cast<size_t>(Index)];
	case KindRecords:
	case KindMatchRecords:
	case KindNodes:
		return ReadElementPoint(ElementData + static_cast<std::ptrdiff_t>(Index) * ElementStride);
	case KindRing:
		return Ring->Points[static_cast<size_t>(Index)];
	default:
		return ZeroPoint();
	}
}

const FVector2D& FBFPolygonView::GetPointWrapped(int32 Index, int32 Offset) const
{
	const int64 Count = Num();
	if (Count <= 0)
	{
		return ZeroPoint();
	}
	// The second modulo is needed because % keeps the sign: with 4 points, index 0 and offset -1,
	// -1 % 4 is -1, adding 4 gives 3, and the last point is returned. The sum is formed in 64 bits
	// so that it cannot overflow.
	const int64 Wrapped = ((static_cast<int64>(Index) + Offset) % Count + Count) % Count;
	return GetPoint(static_cast<int32>(Wrapped));
}

const FBFPolygon2D* FBFPolygonView::GetPolygon() const
{
	// The cast gives null for a ring that is not an FBFPolygon2D, such as a hole, so holes are
	// known only to views made from a polygon's ring.
	return Kind == KindRing ? dynamic_cast<const FBFPolygon2D*>(Ring) : nullptr;
}

std::vector<FVector2D> FBFPolygonView::ToPointArray() const
{
	if (Kind == KindPoints)
	{
		return *PointArray;
	}
	if (Kind == KindRing)
	{
		return Ring->Points;
	}
	std::vector<FVector2D> Copy;
	const int32 Count = Num();
	// Without the clamp, the -1 of an unset view would become a huge size.
	Copy.reserve(static_cast<size_t>(FMath::Max(Count, 0)));
	for (int32 Index = 0; Index < Count; ++Index)
	{
		Copy.push_back(GetPoint(Index));
	}
	return Copy;
}

bool FBFPolygonView::IsCounterClockwiseBySignedArea() const
{
	const int32 Count = Num();
	if (Count <= 0)
	{
		return false;
	}
	float Sum = 0.0f;
	for (int32 Index = 0; Index < Count; ++Index)
	{
		const FVector2D& Current = GetPoint(Index);
		const FVector2D& Next = GetPointWrapped(Index, 1);
		// Each term is computed in double but the running sum is rounded to single precision at
		// every step, so a different way of summing could flip the answer for rings of almost no
		// area.
		Sum = static_cast<float>(static_cast<double>(Sum) + (Current.X * Next.Y - Current.Y * Next.X));
	}
	// Counter-clockwise means a negative area here. The square (0,0), (1,0), (1,1), (0,1) sums to
	// 2, has area 1 and answers false. A zero area answers false as well, while NaN answers true
	// because the comparison is negated.
	return !(Sum * 0.5f >= 0.0f);
}

namespace
{
// The orientation from the first triangle larger than a square unit, or lacking one the first
// triangle, as IsCounterClockwise finds it in a full triangulation: triangles come in the same
// order, so the search may stop at the deciding one. Without a triangle the signed area answers.
bool IsCounterClockwiseByFirstTriangles(const FBFPolygonView& View)
{
	const std::array<std::vector<FVector2D>, 1> Rings = {View.ToPointArray()};
	const std::vector<FVector2D>& Points = Rings[0];
	std::optional<std::array<uint32, 3>> FirstReadable;
	std::array<uint32, 3> Deciding{};
	const bool bDecided = mapbox::earcut_until(Rings, [&](uint32 A, uint32 B, uint32 C) {
		if (A >= Points.size() || B >= Points.size() || C >= Points.size())
		{
			return false;
		}
		if (!FirstReadable)
		{
			FirstReadable = std::array<uint32, 3>{A, B, C};
		}
		// Overwritten by each readable triangle, so it holds the deciding one only if the search
		// stopped there; otherwise FirstReadable replaces it below.
		Deciding = {A, B, C};
		return static_cast<float>(0.5 * FMath::Abs((Points[B] - Points[A]) ^ (Points[C] - Points[A]))) > DecidingTriangleArea;
	});
	if (!bDecided)
	{
		if (!FirstReadable)
		{
			return View.IsCounterClockwiseBySignedArea();
		}
		Deciding = *FirstReadable;
	}
	// The vote tells whether the triangle's corners follow the ring's order. Indices (0, 1, 2)
	// give +1 +1 -1 = 1, so the triangle turns the same way as the ring; (2, 1, 0) gives -1, so it
	// turns the other way and its orientation is inverted.
	int32 Vote = 0;
	for (std::size_t Corner = 0; Corner < 3; ++Corner)
	{
		const uint32 From = Deciding[Corner];
		const uint32 To = Deciding[(Corner + 1) % 3];
		Vote += To > From ? 1 : (To < From ? -1 : 0);
	}
	const bool bTriangleOrder = TriangleIsCounterClockwiseBySignedArea(Points[Deciding[0]], Points[Deciding[1]], Points[Deciding[2]]);
	return Vote > 0 ? bTriangleOrder : !bTriangleOrder;
}
}

std::vector<uint32> FBFPolygonView::Triangulate(FBFPolygonViewCache* Cache) const
{
	std::vector<uint32> Scratch;
	const std::vector<uint32>& Indices = TriangulationOf(Cache, Scratch);
	// Returning the local by name lets the vector be moved out; returning through the reference
	// would copy it, as has to happen with the cached indices.
	if (&Indices == &Scratch)
	{
		return Scratch;
	}
	return Indices;
}

// The result refers into the cache or into Scratch, so Scratch must live as long as the result is
// used. The cache records no owner: it may only be passed with the points it was filled from.
const std::vector<uint32>& FBFPolygonView::TriangulationOf(FBFPolygonViewCache* Cache, std::vector<uint32>& Scratch) const
{
	if (Cache && Cache->bHasTriangulation)
	{
		return Cache->TriangleIndices;
	}
	const std::array<std::vector<FVector2D>, 1> Rings = {ToPointArray()};
	if (Cache)
	{
		Cache->TriangleIndices = mapbox::earcut<uint32>(Rings);
		// A flag rather than a non-empty list marks the result as held, so a ring that yields no
		// triangles is not triangulated again.
		Cache->bHasTriangulation = true;
		return Cache->TriangleIndices;
	}
	Scratch = mapbox::earcut<uint32>(Rings);
	return Scratch;
}

bool FBFPolygonView::IsCounterClockwise(FBFPolygonViewCache* Cache) const
{
	// Both flags false means that the orientation is not known yet.
	if (Cache && (Cache->bIsCounterClockwise || Cache->bIsClockwise))
	{
		return Cache->bIsCounterClockwise;
	}
	const int32 Count = Num();
	// Up to three points there is nothing to gain from triangles, so the signed area answers
	// directly and the cache is left untouched.
	if (Kind == KindUnset || Count <= 3)
	{
		return IsCounterClockwiseBySignedArea();
	}
	if (Cache == nullptr)
	{
		// Nothing keeps the triangulation: it stops at the deciding triangle.
		return IsCounterClockwiseByFirstTriangles(*this);
	}
	std::vector<uint32> Scratch;
	const std::vector<uint32>& Indices = TriangulationOf(Cache, Scratch);
	if (Indices.empty())
	{
		return IsCounterClockwiseBySignedArea();
	}
	const size_t IndexCount = Indices.size();
	BF_ENSURE_ALWAYS_MSGF(IndexCount % 3 == 0, "The number of triangle points is not a multiple of 3");

	// The first triangle larger than a square unit decides; lacking one, the first triangle.
	// Triangles that cannot be read are reported and passed over.
	std::optional<size_t> Deciding;
	std::optional<size_t> FirstReadable;
	for (size_t First = 0; First < IndexCount; First += 3)
	{
		if (!BF_ENSURE_ALWAYS_MSGF(First + 2 < IndexCount, "Somehow we're looking at a triangle beyond the end of triangulation"))
		{
			break;
		}
		bool bReadable = true;
		static constexpr const char* OutOfBounds[3] = {
			"Triangle index 0 is out of bounds", "Triangle index 1 is out of bounds", "Triangle index 2 is out of bounds"};
		// All three corners are checked even after a bad one, so that each is reported.
		for (size_t Corner = 0; Corner < 3; ++Corner)
		{
			if (!BF_ENSURE_ALWAYS_MSGF(Indices[First + Corner] < static_cast<uint32>(Count), "%s", OutOfBounds[Corner]))
			{
				bReadable = false;
			}
		}
		if (!bReadable)
		{
			continue;
		}
		if (!FirstReadable)
		{
			FirstReadable = First;
		}
		const FVector2D& A = GetPoint(static_cast<int32>(Indices[First]));
		const FVector2D& B = GetPoint(static_cast<int32>(Indices[First + 1]));
		const FVector2D& C = GetPoint(static_cast<int32>(Indices[First + 2]));
		// The area must exceed the limit: legs of 1 and 2 give exactly 1 and do not decide, legs
		// of 2 and 2 give 2 and do. The limit, the triangle order and the vote must match
		// IsCounterClockwiseByFirstTriangles, or the answer would depend on whether a cache is
		// passed.
		if (static_cast<float>(0.5 * FMath::Abs((B - A) ^ (C - A))) > DecidingTriangleArea)
		{
			Deciding = First;
			break;
		}
	}
	if (!Deciding)
	{
		BF_ENSURE_ALWAYS_MSGF(IndexCount >= 3, "The number of triangle poitns is fewer than 3");
		Deciding = FirstReadable;
	}
	if (!Deciding)
	{
		// No triangle can be read: the signed area answers, and nothing is cached.
		return IsCounterClockwiseBySignedArea();
	}

	const size_t T = *Deciding;
	int32 Vote = 0;
	const std::array<std::pair<size_t, size_t>, 3> Pairs = {{{T, T + 1}, {T + 1, T + 2}, {T + 2, T}}};
	for (const auto& [From, To] : Pairs)
	{
		if (!BF_ENSURE_ALWAYS_MSGF(From < IndexCount && To < IndexCount,
				"The particular index of a triangle is beyond the end of the triangle indices array."))
		{
			continue;
		}
		if (Indices[To] > Indices[From])
		{
			++Vote;
		}
		else if (Indices[To] < Indices[From])
		{
			--Vote;
		}
	}
	const bool bTriangleOrder = TriangleIsCounterClockwiseBySignedArea(
		GetPoint(static_cast<int32>(Indices[T])), GetPoint(static_cast<int32>(Indices[T + 1])), GetPoint(static_cast<int32>(Indices[T + 2])));
	const bool bAnswer = Vote > 0 ? bTriangleOrder : !bTriangleOrder;
	if (Cache)
	{
		// The flags are set as opposites, so exactly one is true and the test at the top
		// recognises the answer as known.
		Cache->bIsCounterClockwise = bAnswer;
		Cache->bIsClockwise = !bAnswer;
	}
	return bAnswer;
}

bool FBFPolygonView::IsPointNearEdge(const FVector2D& Point, float Distance) const
{
	const int32 Count = Num();
	for (int32 Index = 0; Index < Count; ++Index)
	{
		// The wrapped neighbour makes the last point's edge close the ring.
		const FVector2D Closest = FMath::ClosestPointOnSegment2D(Point, GetPoint(Index), GetPointWrapped(Index, 1));
		if (static_cast<float>(FVector2D::Distance(Point, Closest)) <= Distance)
		{
			return true;
		}
	}
	return false;
}

bool FBFPolygonView::IsPointInside(const FVector2D& Point) const
{
	const int32 Count = Num();
	if (Count <= 0)
	{
		return false;
	}
	FBox2D Box;
	for (int32 Index = 0; Index < Count; ++Index)
	{
		Box += GetPoint(Index);
	}
	// A cheap way out before any ray is cast. The comparisons are strict, so a point on the border
	// of the bounding box is outside, and a NaN coordinate fails them too.
	if (!(Box.Min.X < Point.X && Point.X < Box.Max.X && Box.Min.Y < Point.Y && Point.Y < Box.Max.Y))
	{
		return false;
	}
	const FVector2D Size = Box.Max - Box.Min;
	const float RayLength = static_cast<float>(2.0 * (Size.X * Size.X + Size.Y * Size.Y));

	float Angle = 0.0f;
	float Step = 90.0f;
	float Turned = 0.0f;
	while (true)
	{
		const double Radians = static_cast<double>(Angle) * 0.017453292519943295;
		// Angle 0 points along +Y, and growing angles turn from there towards -X.
		const FVector2D RayEnd = Point + FVector2D(-std::sin(Radians), std::cos(Radians)) * RayLength;
		int32 Crossings = 0;
		bool bAbandoned = false;
		// The ray runs from its far end to the point, as the crossing test takes it.
		const FVector2D RayUnit = BFUtils2D::SafeNormal(Point - RayEnd);
		for (int32 Index = 0; Index < Count && !bAbandoned; ++Index)
		{
			const FVector2D& EdgeStart = GetPoint(Index);
			const FVector2D& EdgeEnd = GetPointWrapped(Index, 1);
			const FVector2D EdgeUnit = BFUtils2D::SafeNormal(EdgeEnd - EdgeStart);
			FVector2D Crossing;
			if (BFSegmentCrossing::Intersect(RayEnd, Point, EdgeStart, EdgeEnd, RayUnit, EdgeUnit, Crossing, 0.0f))
			{
				// Two edges meet at a ring point, so a crossing there could be counted once or
				// twice and spoil the parity. The ray is given up instead and another direction
				// tried.
				if (FVector2D::DistSquared(Crossing, EdgeStart) < RayVertexDistanceSquared
					|| FVector2D::DistSquared(Crossing, EdgeEnd) < RayVertexDistanceSquared)
				{
					bAbandoned = true;
				}
				else
				{
					++Crossings;
				}
			}
			else if (FMath::Abs(static_cast<float>(RayUnit | EdgeUnit)) >= BFUtils2D::ParallelCosine
				&& SegmentsShareAPoint(RayEnd, Point, EdgeStart, EdgeEnd))
			{
				// The segment test never reports edges within a degree of the ray; such an edge
				// that the ray still meets would go uncounted, so this ray cannot decide.
				bAbandoned = true;
			}
		}
		if (!bAbandoned)
		{
			// An odd number of crossings means the point is inside.
			return Crossings % 2 == 1;
		}
		Angle += Step;
		Turned += Step;
		if (Turned >= 360.0f)
		{
			// A full turn without a verdict halves the step: first 4 directions at 90 degrees,
			// then 8 at 45, and so on.
			Step *= 0.5f;
			Turned = 0.0f;
		}
		// Ends the search after the round at 0.3515625 degrees, the ninth, so at most 2044 rays
		// are cast before the point is taken as outside.
		if (Step < 0.25f)
		{
			return false;
		}
	}
}

bool FBFPolygonView::ContainsPoint(const FVector2D& Point, float Tolerance, FBFPolygonViewCache* Cache) const
{
	if (Tolerance != 0.0f)
	{
		// The moved ring is tested without a tolerance, which also ends the recursion. The cache
		// helps to compute the offset but is not passed on, since its triangles belong to the
		// unmoved points.
		const std::vector<FVector2D> Moved = BFUtils2D::ComputeOffsetPoints(*this, -Tolerance, Cache);
		return FBFPolygonView(Moved).ContainsPoint(Point, 0.0f, nullptr);
	}
	std::vector<uint32> Scratch;
	const std::vector<uint32>& Indices = TriangulationOf(Cache, Scratch);
	const uint32 Count = static_cast<uint32>(FMath::Max(Num(), 0));
	// The bound leaves out an incomplete triangle at the end of the list.
	for (size_t First = 0; First + 2 < Indices.size(); First += 3)
	{
		if (Indices[First] >= Count || Indices[First + 1] >= Count || Indices[First + 2] >= Count)
		{
			continue;
		}
		if (BFUtils2D::IsPointInTriangle(Point, GetPoint(static_cast<int32>(Indices[First])),
				GetPoint(static_cast<int32>(Indices[First + 1])), GetPoint(static_cast<int32>(Indices[First + 2]))))
		{
			return true;
		}
	}
	return false;
}

bool FBFPolygonView::ContainsPointWithHoles(const FVector2D& Point, float Tolerance, FBFPolygonViewCache* Cache) const
{
	// This tests the outline alone, because the triangulation is made from the ring's own points.
	// For a view without a polygon it is the whole answer.
	if (!ContainsPoint(Point, Tolerance, Cache))
	{
		return false;
	}
	if (const FBFPolygon2D* Polygon = GetPolygon())
	{
		for (const FBFHoleRing2D& Hole : Polygon->Holes)
		{
			// The tolerance changes sign for a hole, just as FBFPolygon2D::Offset gives holes the
			// opposite distance. The caller's cache holds the outline's triangles, so none is
			// passed here.
			if (FBFPolygonView(Hole.Points).ContainsPoint(Point, -Tolerance, nullptr))
			{
				return false;
			}
		}
	}
	return true;
}

bool FBFPolygonView::Intersects(const FBFPolygonView& Other, float Tolerance) const
{
	return BFUtils2D::ShapesIntersect(*this, Other, Tolerance, false);
}
