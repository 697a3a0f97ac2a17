// FBFRing2D: a closed outline of plan points, the value that every 2D operation of the plan
// geometry exchanges, with its bounds, its identity and an optional cached interior point.
//
// Orientation: the ring is counter-clockwise when its shoelace sum of x(i)*y(i+1) - x(i+1)*y(i)
// is negative; seen from above, with the plan's X axis up and Y to the right, it then turns
// counter-clockwise. Outlines of polygons are kept not counter-clockwise, holes counter-clockwise
// (see EnforceWinding).
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/Math/Box2D.h"
#include "Platform/Core/Math/Vector.h"
#include "Platform/Core/Math/Vector2D.h"

#include <optional>
#include <vector>

class FBFRing2D
{
public:
	// The closed outline; the last point connects back to the first and is not repeated.
	std::vector<FVector2D> Points;
	// Box of Points; invalid, with both corners at the origin, when there are no points.
	FBox2D Bounds;
	// Identity of the ring; the boolean engine derives its vertex ids from it.
	FGuid Guid;
	// A point inside the outline, returned by the interior-point queries without computing.
	std::optional<FVector2D> InteriorPoint;

	// An empty ring with the zero GUID.
	FBFRing2D() = default;

	// The cleaning constructor: a new GUID and a copy of the points without near duplicates
	// (within 1 unit of the last kept point), without leading points within 1 unit of the last
	// point, and, when more than 3 points remain, without straight or folded-back corners
	// (walking from the last point to the first); the winding is left as it is.
	explicit FBFRing2D(std::vector<FVector2D> InPoints);

	FBFRing2D(const FBFRing2D&) = default;
	FBFRing2D(FBFRing2D&&) noexcept = default;
	FBFRing2D& operator=(const FBFRing2D&) = default;
	FBFRing2D& operator=(FBFRing2D&&) noexcept = default;
	virtual ~FBFRing2D() = default;

	// The points unchanged, the zero GUID, bounds computed.
	[[nodiscard]] static FBFRing2D FromRawPoints(std::vector<FVector2D> InPoints);
	// X and Y of 3D points, otherwise as above.
	[[nodiscard]] static FBFRing2D FromRawPoints(const std::vector<FVector>& InPoints);

	// The node positions (`NodeCoords`) of a polyline's `Nodes`, in node order, unchanged, with a
	// new GUID; missing nodes are skipped. Whether the polyline is closed does not matter.
	template <typename TPolyLine>
	[[nodiscard]] static FBFRing2D FromPolyLine(const TPolyLine& PolyLine)
	{
		std::vector<FVector2D> NodePoints;
		NodePoints.reserve(PolyLine.Nodes.size());
		for (const auto& Node : PolyLine.Nodes)
		{
			if (Node)
			{
				NodePoints.push_back(Node->NodeCoords);
			}
		}
		FBFRing2D Ring = FromRawPoints(std::move(NodePoints));
		Ring.Guid = FGuid::NewGuid();
		return Ring;
	}

	// The offset outline in the form the triangulator takes: one point array per ring, the
	// outline first. A positive distance moves the outline inwards (each vertex by Distance along
	// the bisector of its edges' inward normals), a negative one outwards.
	[[nodiscard]] virtual std::vector<std::vector<FVector2D>> Offset(float Distance) const;

	// Whether the ring is the hole of a polygon. A ring that is neither a hole nor a polygon
	// answers false, as an outline would.
	[[nodiscard]] virtual bool IsHole() const { return false; }

	// True when the sum over the edges of (x(i+1) - x(i)) * (y(i) + y(i+1)) is positive; an
	// empty ring or one without area is not counter-clockwise.
	[[nodiscard]] bool IsCounterClockwise() const;

	// Reverses the points when IsCounterClockwise differs from IsHole; bounds and GUID stay.
	void EnforceWinding();

	// Moves every point; Bounds is left as it was (call UpdateBounds when it matters).
	void Translate(const FVector2D& Delta);

	void UpdateBounds();

protected:
	struct FRawPoints
	{
	};
	FBFRing2D(FRawPoints, std::vector<FVector2D> InPoints);
};
