// FVoronoiClipBox: the axis-aligned box that Voronoi cells are clipped to, with the crossings of
// lines, rays and segments with its sides and the walk along its boundary between two crossings.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Vector2D.h"

#include <limits>
#include <vector>

class FVoronoiClipBox
{
public:
	static constexpr double Unbounded = std::numeric_limits<double>::infinity();

	FVoronoiClipBox(const FVector2D& InMin, const FVector2D& InMax) : Min(InMin), Max(InMax) {}

	[[nodiscard]] bool IsStrictlyInside(const FVector2D& Point) const
	{
		return Min.X < Point.X && Point.X < Max.X && Min.Y < Point.Y && Point.Y < Max.Y;
	}

	// Appends where the line Origin + t * Direction, for t in [TMin, TMax], enters the box and
	// then where it leaves it (each only when its parameter lies in range, the second only when
	// it differs from the first).
	void AppendCrossings(const FVector2D& Origin, const FVector2D& Direction, double TMin, double TMax, std::vector<FVector2D>& Out) const;

	// Appends the box corners met when walking the boundary counter-clockwise (x right, y up) from
	// From to To, both on the boundary; none when the two points coincide.
	void AppendCornersBetween(const FVector2D& From, const FVector2D& To, std::vector<FVector2D>& Out) const;

	// The four corners, counter-clockwise from the minimum.
	[[nodiscard]] std::vector<FVector2D> GetCorners() const;

	FVector2D Min;
	FVector2D Max;

private:
	// The distance walked counter-clockwise from the minimum corner to the boundary point nearest
	// to Point.
	[[nodiscard]] double GetPerimeterPosition(const FVector2D& Point) const;
};
