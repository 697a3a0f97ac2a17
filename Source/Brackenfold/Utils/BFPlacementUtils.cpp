/*
 * Moves points between placement space and canvas space by finding a placement in an owner chain
 * and letting it do the transform. The chain functions hand the point back when there is no
 * placement, while the key functions give the origin, so the two sets can't be swapped freely. The
 * elevation lookup walks the same kind of chain from the other end.
 */
#include "Source/Brackenfold/Utils/BFPlacementUtils.h"

#include "Platform/Object/Casts.h"
#include "Platform/Object/Object.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFDesignCanvas.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/Interfaces/BFPlaceableData.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKey.h"

namespace
{
IBFPlaceableData* FindCheckedPlaceable(const BFPlacementUtils::FOwnerChain& OwnerChain)
{
	for (const TObjectPtr<UObject>& Owner : OwnerChain)
	{
		// The check has to come before the cast, which reads the object. An entry that fails is
		// passed over and the search goes on.
		if (UObject* Object = Owner.Get(); IsValidLowLevelFast(Object, /*bRecursive=*/true))
		{
			if (IBFPlaceableData* Placeable = Cast<IBFPlaceableData>(Object))
			{
				return Placeable;
			}
		}
	}
	return nullptr;
}
}

namespace BFPlacementUtils
{
IBFPlaceableData* FindPlaceable(const FOwnerChain& OwnerChain)
{
	for (const TObjectPtr<UObject>& Owner : OwnerChain)
	{
		if (IBFPlaceableData* Placeable = Cast<IBFPlaceableData>(Owner.Get()))
		{
			return Placeable;
		}
	}
	return nullptr;
}

FVector2D PlacementToCanvas(const FOwnerChain& OwnerChain, const FVector2D& Point)
{
	const IBFPlaceableData* Placeable = FindPlaceable(OwnerChain);
	return Placeable ? Placeable->TransformPointToCanvas(Point) : Point;
}

FVector2D CanvasToPlacement(const FOwnerChain& OwnerChain, const FVector2D& Point)
{
	const IBFPlaceableData* Placeable = FindCheckedPlaceable(OwnerChain);
	return Placeable ? Placeable->InverseTransformPointFromCanvas(Point) : Point;
}

FVector2D KeyPlacementToCanvas(const FBFSelectionKey& Key, const FVector2D& Point)
{
	const IBFPlaceableData* Placeable = FindPlaceable(Key.ParentHierarchy);
	return Placeable ? Placeable->TransformPointToCanvas(Point) : FVector2D(0, 0);
}

FVector2D KeyCanvasToPlacement(const FBFSelectionKey& Key, const FVector2D& Point)
{
	const IBFPlaceableData* Placeable = FindPlaceable(Key.ParentHierarchy);
	return Placeable ? Placeable->InverseTransformPointFromCanvas(Point) : FVector2D(0, 0);
}

float GetKeyElevation(const FOwnerChain& OwnerChain, const UBFDesignCanvas* Canvas)
{
	UBFLevelData* Level = nullptr;
	const IBFPlaceableData* Placeable = nullptr;
	// Walking backwards and keeping the first hit picks the last of each kind: in a chain of level
	// A, placement, level B, level B is used.
	for (auto Owner = OwnerChain.rbegin(); Owner != OwnerChain.rend(); ++Owner)
	{
		Level = Level ? Level : Cast<UBFLevelData>(Owner->Get());
		Placeable = Placeable ? Placeable : Cast<IBFPlaceableData>(Owner->Get());
	}
	// The placement is needed just to be present; its position relative to the level plays no
	// part.
	if (Level != nullptr && Placeable != nullptr)
	{
		// A level without an owning building falls through to the canvas height.
		if (UBFBuildingData* Building = Level->GetOwningBuilding())
		{
			return Building->GetLevelElevation(FBFDataObjectKey(Level->GetObjectId()));
		}
	}
	return Canvas ? Canvas->CanvasSelectionPlaneZ : 0.0f;
}
}
