// FBFSnappableObject: one snap candidate: what it belongs to (its key, with the containers that
// passed it up in ParentHierarchy, innermost first), where it is, its squared distance from the
// cursor and the plane it was found on.
#pragma once

#include "Platform/Core/Math/Plane.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKey.h"

struct FBFSnappableObject
{
	FBFSelectionKey Key;
	// The candidate lies outside the focused level.
	bool bOutOfFocus = false;
	FVector2D Location;
	float DistanceSquared = 0.0f;
	FPlane Plane;

	// The same objects and indices, the same focus flag, locations less than 1 apart and exactly
	// the same plane; distance, kind and segment ends are not compared.
	bool Equals(const FBFSnappableObject& Other) const;
};
