// FBFPolygonView (also known as FBFPointSequenceRef): a small non-owning view of a closed point
// sequence, so that one implementation of every loop predicate serves the containers that hold
// plan points: plain point arrays (kind 1), arrays of records that carry a point (kinds 2 and 3),
// rings and polygons (kind 4) and arrays of polyline nodes (kind 5). An unset view (kind 0) has
// Num() == -1 and reads a shared zero point at every index.
//
// Edge i runs from point i to point i + 1, the last edge back to point 0. The viewed container
// must outlive the view and must not change while the view is in use. Operations that read holes
// (ContainsPointWithHoles, BFUtils2D::FindLabelPoint) see them only through a kind-4 view over an
// FBFPolygon2D.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Utils/Geometry/BFPolygonViewCache.h"

#include <vector>

class FBFRing2D;
class FBFPolygon2D;

class FBFPolygonView
{
public:
	static constexpr int32 KindUnset = 0;
	static constexpr int32 KindPoints = 1;
	static constexpr int32 KindRecords = 2;
	static constexpr int32 KindMatchRecords = 3;
	static constexpr int32 KindRing = 4;
	static constexpr int32 KindNodes = 5;

	FBFPolygonView() = default;
	// Kind 1 over a point array.
	FBFPolygonView(const std::vector<FVector2D>& InPoints) : Kind(KindPoints), PointArray(&InPoints) {}
	// Kind 4 over a ring's Points; a polygon's holes stay reachable through GetPolygon.
	FBFPolygonView(const FBFRing2D& InRing);

	// Kind 2 (or 3, for spatial-graph match records) over records whose member PointMember is
	// the point: FBFPolygonView::FromRecords<&FRecord::Start>(Records).
	template <auto PointMember, typename TRecord>
	[[nodiscard]] static FBFPolygonView FromRecords(const std::vector<TRecord>& Records, int32 InKind = KindRecords)
	{
		FBFPolygonView View;
		View.Kind = InKind == KindMatchRecords ? KindMatchRecords : KindRecords;
		View.SetElements(Records.data(), Records.size(), [](const void* Element) -> const FVector2D& {
			return static_cast<const TRecord*>(Element)->*PointMember;
		});
		return View;
	}

	// Kind 5 over an array of node handles (pointers or smart pointers to objects with a
	// `NodeCoords` point); a missing node reads the zero point.
	template <typename TNodeHandle>
	[[nodiscard]] static FBFPolygonView FromNodes(const std::vector<TNodeHandle>& Nodes)
	{
		FBFPolygonView View;
		View.Kind = KindNodes;
		View.SetElements(Nodes.data(), Nodes.size(), [](const void* Element) -> const FVector2D& {
			const TNodeHandle& Node = *static_cast<const TNodeHandle*>(Element);
			return Node ? static_cast<const FVector2D&>(Node->NodeCoords) : ZeroPoint();
		});
		return View;
	}

	[[nodiscard]] int32 GetKind() const { return Kind; }

	// The point count; -1 for an unset view.
	[[nodiscard]] int32 Num() const;

	// Point Index by kind; no bounds check (iterate below Num()).
	[[nodiscard]] const FVector2D& GetPoint(int32 Index) const;

	// The point at ((Index + Offset) mod n + n) mod n, so negative sums wrap to the end; the zero
	// point for a view without points.
	[[nodiscard]] const FVector2D& GetPointWrapped(int32 Index, int32 Offset) const;

	// The ring of a kind-4 view, else null.
	[[nodiscard]] const FBFRing2D* GetRing() const { return Kind == KindRing ? Ring : nullptr; }
	// The polygon of a kind-4 view over an FBFPolygon2D (whose holes it can read), else null.
	[[nodiscard]] const FBFPolygon2D* GetPolygon() const;

	// A copy of the points in order.
	[[nodiscard]] std::vector<FVector2D> ToPointArray() const;

	// Orientation by the sign of the shoelace area, summed in single precision: true when half
	// the sum is not at or above 0 (a negative area is counter-clockwise). False when empty.
	[[nodiscard]] bool IsCounterClockwiseBySignedArea() const;

	// The robust orientation: with more than 3 points the first triangle of the triangulation
	// larger than 1 square unit decides, by whether it visits its vertices in ascending order.
	// Cached in Cache when one is given.
	[[nodiscard]] bool IsCounterClockwise(FBFPolygonViewCache* Cache = nullptr) const;

	// The same two tests under their names for x-right, y-up axes, in which a negative shoelace
	// area runs clockwise.
	[[nodiscard]] bool IsClockwiseBySignedArea() const { return IsCounterClockwiseBySignedArea(); }
	[[nodiscard]] bool IsClockwise(FBFPolygonViewCache* Cache = nullptr) const { return IsCounterClockwise(Cache); }

	// The points triangulated as one ring without holes (earcut): indices into the points, three
	// per triangle, in earcut's order. Taken from and stored in Cache when one is given.
	[[nodiscard]] std::vector<uint32> Triangulate(FBFPolygonViewCache* Cache = nullptr) const;

	// True when some edge's closest point lies at most Distance away (distance rounded to single
	// precision); false for a view without points.
	[[nodiscard]] bool IsPointNearEdge(const FVector2D& Point, float Distance) const;

	// Ray casting with bounding-box rejection: false unless the point lies strictly inside the
	// points' box. A ray that passes within 1 unit of an edge's end, or meets an edge within a
	// degree of its own direction, is abandoned for the next direction; after 2044 abandoned rays
	// the answer is false.
	[[nodiscard]] bool IsPointInside(const FVector2D& Point) const;

	// Whether a triangle of the outline moved outwards by Tolerance (inwards when negative; the
	// outline itself when 0) holds the point, each triangle with a margin of 1 unit. The cache
	// serves the orientation of the move, and the triangulation only when Tolerance is 0.
	[[nodiscard]] bool ContainsPoint(const FVector2D& Point, float Tolerance, FBFPolygonViewCache* Cache = nullptr) const;

	// ContainsPoint, and for a view over a polygon in none of its holes, each shrunk by Tolerance.
	[[nodiscard]] bool ContainsPointWithHoles(const FVector2D& Point, float Tolerance, FBFPolygonViewCache* Cache = nullptr) const;

	// Whether the shapes meet, touching within Tolerance included (BFUtils2D::ShapesIntersect
	// with its mode off).
	[[nodiscard]] bool Intersects(const FBFPolygonView& Other, float Tolerance) const;

private:
	// The triangulation without copying it: the cache's (filled first when needed), else Scratch.
	const std::vector<uint32>& TriangulationOf(FBFPolygonViewCache* Cache, std::vector<uint32>& Scratch) const;

	using FReadElementPoint = const FVector2D& (*)(const void* Element);

	template <typename TElement>
	void SetElements(const TElement* Data, size_t Count, FReadElementPoint Reader)
	{
		ElementData = reinterpret_cast<const uint8*>(Data);
		ElementCount = static_cast<int32>(Count);
		ElementStride = static_cast<int32>(sizeof(TElement));
		ReadElementPoint = Reader;
	}

	static const FVector2D& ZeroPoint();

	int32 Kind = KindUnset;
	const std::vector<FVector2D>* PointArray = nullptr;
	const FBFRing2D* Ring = nullptr;
	// Kinds 2, 3 and 5: the elements of the viewed array and how to read a point from one.
	const uint8* ElementData = nullptr;
	int32 ElementCount = 0;
	int32 ElementStride = 0;
	FReadElementPoint ReadElementPoint = nullptr;
};

using FBFPointSequenceRef = FBFPolygonView;
