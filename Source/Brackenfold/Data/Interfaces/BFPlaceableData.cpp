/*
 * Converts plan points between an object's local space and its canvas, entering at Z 0 and
 * dropping Z from the result.
 */
#include "Source/Brackenfold/Data/Interfaces/BFPlaceableData.h"

#include "Platform/Object/Reflection/Registration.h"

#include <cmath>

FVector2D IBFPlaceableData::TransformPointToCanvas(const FVector2D& Point) const
{
	const FVector Placed = GetTransform().TransformPosition(FVector(Point.X, Point.Y, 0.0));
	return FVector2D(Placed.X, Placed.Y);
}

FVector2D IBFPlaceableData::InverseTransformPointFromCanvas(const FVector2D& Point) const
{
	const FTransform Transform = GetTransform();
	FVector Local = Transform.GetRotation().UnrotateVector(FVector(Point.X, Point.Y, 0.0) - Transform.GetTranslation());
	const FVector Scale = Transform.GetScale3D();
	// A vanishing scale has no reciprocal: that coordinate collapses to 0.
	auto SafeReciprocal = [](double Component) { return std::abs(Component) <= 1e-8 ? 0.0 : 1.0 / Component; };
	// With translation (10, 0), no rotation and scale 2, canvas point (14, 6) becomes (4, 6) and
	// then (2, 3).
	return FVector2D(Local.X * SafeReciprocal(Scale.X), Local.Y * SafeReciprocal(Scale.Y));
}

IMPLEMENT_CLASS(UBFPlaceableData, "/Script/Brackenfold")
{
}
