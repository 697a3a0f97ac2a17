// The crossing test of BFUtils2D::IntersectSegments with the unit directions of both segments
// passed in, so that loops testing one segment against many can normalise it once. The
// answers are those of IntersectSegments exactly.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Vector2D.h"

namespace BFSegmentCrossing
{

inline constexpr float ParallelCosine = 0.999845f;

// UnitA and UnitB are the safe normals of A1 - A0 and B1 - B0.
inline bool Intersect(const FVector2D& A0, const FVector2D& A1, const FVector2D& B0, const FVector2D& B1, const FVector2D& UnitA,
	const FVector2D& UnitB, FVector2D& OutPoint, float Margin)
{
	if (FMath::Abs(static_cast<float>(UnitA | UnitB)) >= ParallelCosine)
	{
		return false;
	}
	const FVector2D DeltaA = A1 - A0;
	const FVector2D DeltaB = B1 - B0;
	const double InverseCross = 1.0 / (DeltaA ^ DeltaB);
	const FVector2D Between = A0 - B0;
	const float AlongB = static_cast<float>((Between.Y * DeltaA.X - Between.X * DeltaA.Y) * InverseCross);
	const float AlongA = static_cast<float>((Between.Y * DeltaB.X - Between.X * DeltaB.Y) * InverseCross);
	const float Low = -Margin;
	const float High = 1.0f + Margin;
	if (!(AlongB >= Low && AlongB <= High) || !(AlongA >= Low && AlongA <= High))
	{
		return false;
	}
	OutPoint = A0 + DeltaA * static_cast<double>(AlongA);
	return true;
}

} // namespace BFSegmentCrossing
