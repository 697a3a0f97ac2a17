#include "Source/Brackenfold/Data/Interfaces/BFPlaceableData.h"

#include "Platform/Core/Math/MathUtility.h"
#include "Platform/Object/Reflection/Registration.h"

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
	Local.X = FMath::IsNearlyZero(Scale.X) ? Local.X : Local.X / Scale.X;
	Local.Y = FMath::IsNearlyZero(Scale.Y) ? Local.Y : Local.Y / Scale.Y;
	return FVector2D(Local.X, Local.Y);
}

IMPLEMENT_CLASS(UBFPlaceableData, "/Script/Brackenfold")
{
}
