// FBFPolygon2D: a polygon with holes. Its own ring (Points, Bounds, Guid) is the outline; Holes
// holds the holes by value, in the order they were added.
//
// Every constructor and hole operation leaves the outline not counter-clockwise and each hole
// counter-clockwise (FBFRing2D's convention). In sets and maps a polygon is keyed by its Guid
// alone: two polygons with the same Guid are one key whatever their points (IsNearlyEqual
// compares the geometry).
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Source/Brackenfold/Utils/Geometry/BFHoleRing2D.h"
#include "Source/Brackenfold/Utils/Geometry/BFRing2D.h"

#include <vector>

class FBFPolygon2D : public FBFRing2D
{
public:
	std::vector<FBFHoleRing2D> Holes;

	// An empty polygon with the zero GUID.
	FBFPolygon2D() = default;

	// The first array becomes the cleaned outline, every further array a cleaned hole (kept even
	// when cleaning leaves it empty); holes are wound counter-clockwise, then the outline not.
	explicit FBFPolygon2D(const std::vector<std::vector<FVector2D>>& PointArrays);

	// The simplifying copy: corners whose triangle (previous, point, next) is smaller than
	// MinCornerArea are dropped from the outline and the holes (walking from the last point to
	// the first), then the rings are cleaned and wound; holes that end up empty are dropped.
	FBFPolygon2D(const FBFPolygon2D& Source, float MinCornerArea);

	FBFPolygon2D(const FBFPolygon2D&) = default;
	FBFPolygon2D(FBFPolygon2D&&) noexcept = default;
	FBFPolygon2D& operator=(const FBFPolygon2D&) = default;
	FBFPolygon2D& operator=(FBFPolygon2D&&) noexcept = default;
	~FBFPolygon2D() override = default;

	// The outline offset by Distance, then each hole (cleaned first) offset by -Distance: a
	// positive distance shrinks the material, the outline moving in and every hole growing.
	[[nodiscard]] std::vector<std::vector<FVector2D>> Offset(float Distance) const override;

	[[nodiscard]] bool IsHole() const override { return false; }

	// Appends the cleaned points as a hole wound counter-clockwise; nothing is kept when cleaning
	// leaves no point (one or two points are kept).
	void AddHole(std::vector<FVector2D> HolePoints);
	// Appends the points unchanged (zero GUID) as a hole wound counter-clockwise.
	void AddHoleRaw(std::vector<FVector2D> HolePoints);

	// The outline's points, then each hole's, in hole order.
	[[nodiscard]] std::vector<std::vector<FVector2D>> ToPointArrays() const;

	// Same point counts in the outline and in every hole and every coordinate within 1e-4 (the
	// single-precision constant); GUIDs are not compared.
	[[nodiscard]] bool IsNearlyEqual(const FBFPolygon2D& Other) const;

	// The outline's area less the holes that lie inside it without crossing it or each other
	// (BFUtils2D::CalculateAreaWithHoles), in single precision.
	[[nodiscard]] float GetArea() const;

	// A point inside the material: InteriorPoint when set; else the incentre of the triangle of
	// the outline and holes with the widest inscribed circle, which keeps it more than 1.25 units
	// from every side. False when no triangle is that wide or the outline has fewer than 3 points.
	bool GetInteriorPoint(FVector2D& OutPoint) const;
};

// Polygons as keys of sets and maps: equal Guid, equal key.
[[nodiscard]] inline bool operator==(const FBFPolygon2D& A, const FBFPolygon2D& B)
{
	return A.Guid == B.Guid;
}

[[nodiscard]] inline uint32 GetTypeHash(const FBFPolygon2D& Polygon)
{
	return GetTypeHash(Polygon.Guid);
}
