/*
 * Solves the cursor ray against a vertical plane: both nodes are carried through the same
 * container, the ray parameter follows from the plane's flat normal, and the hit is projected onto
 * the run between the nodes. OutLength is written before the ray is tested, OutAlong only when a
 * plane is returned.
 */
#include "Source/Brackenfold/Utils/Cursor/BFWallFaceHit.h"

#include "Platform/Core/Math/Vector.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/Interfaces/BFPlaceableData.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKey.h"
#include "Source/Brackenfold/Utils/Cursor/BFCursorContext.h"

#include <algorithm>
#include <cmath>

namespace
{
// A node's point in the space of the innermost placed container of the key (the canvas), or as it
// stands when nothing places it.
FVector2D PlacedPoint(const FBFSelectionKey& Key, const UBFNodeData& Node)
{
	for (const TObjectPtr<UObject>& Parent : Key.ParentHierarchy)
	{
		if (const IBFPlaceableData* Placeable = Cast<IBFPlaceableData>(Parent.Get()))
		{
			return Placeable->TransformPointToCanvas(Node.GetNodeCoords());
		}
	}
	return Node.GetNodeCoords();
}
}

std::optional<FPlane> BFEdgeUtils::GetWallFaceHit(const FBFCursorContext& Context, const FBFSelectionKey& Key, float& OutAlong, float& OutLength)
{
	const UBFNodeData* First = Cast<UBFNodeData>(Key.SubObject1.Get());
	const UBFNodeData* Second = Cast<UBFNodeData>(Key.SubObject2.Get());
	if (First == nullptr || Second == nullptr)
	{
		return std::nullopt;
	}
	const FVector2D Start = PlacedPoint(Key, *First);
	const FVector2D Along = PlacedPoint(Key, *Second) - Start;
	const double Length = Along.Size();
	// The floor keeps the division by the squared length further down away from zero.
	OutLength = std::max(static_cast<float>(Length), 0.0001f);
	// The wall's vertical plane: its normal lies flat, across the wall.
	const FVector Normal = FVector(-Along.Y, Along.X, 0.0).GetSafeNormal();
	const double Facing = FVector::DotProduct(Context.RayDirection, Normal);
	// Facing is the divisor of the next step; near zero the ray runs parallel to the wall.
	if (Normal.IsNearlyZero() || std::abs(Facing) < 1e-8)
	{
		return std::nullopt;
	}
	const double Distance = FVector::DotProduct(FVector(Start.X, Start.Y, 0.0) - Context.RayOrigin, Normal) / Facing;
	// A negative parameter puts the plane behind the ray's origin.
	if (Distance < 0.0)
	{
		return std::nullopt;
	}
	const FVector Hit = Context.RayOrigin + Context.RayDirection * Distance;
	const FVector2D HitPoint(Hit.X, Hit.Y);
	// Not clamped, so a hit beyond the nodes gives a value below 0 or above 1. With Start (0, 0),
	// Along (4, 0) and a hit at X = 3 it is 12 / 16 = 0.75.
	OutAlong = static_cast<float>(FVector2D::DotProduct(HitPoint - Start, Along) / (static_cast<double>(OutLength) * OutLength));
	return FPlane(0.0, 0.0, 1.0, Hit.Z);
}
