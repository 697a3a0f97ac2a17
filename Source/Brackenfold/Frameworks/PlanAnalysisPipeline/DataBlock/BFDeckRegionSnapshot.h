// FBFDeckRegionSnapshot: one deck region of a level's key plan, taken on the game thread so that the
// products' worker stages never read the data object.
#pragma once

#include "Platform/Core/Guid.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Data/Structures/BFProductAssembly.h"

#include <vector>

class UBFDeckRegion;

struct FBFDeckRegionSnapshot
{
	FBFDeckRegionSnapshot() = default;
	// The region's id, loops, panelization direction and assembly, its precursors numbered 0, 1,
	// 2 ... in array order.
	explicit FBFDeckRegionSnapshot(const UBFDeckRegion& DeckRegion);

	FGuid DeckRegionId;
	// The points of each of the region's loops; the first is the outline.
	std::vector<std::vector<FVector2D>> EdgeLoops;
	FVector2D PanelizationDirection;
	FBFProductAssembly Assembly;
	// Whether the product of the assembly's first topping is panelized; the gravity run fills it.
	bool bToppingPanelized = false;
};
