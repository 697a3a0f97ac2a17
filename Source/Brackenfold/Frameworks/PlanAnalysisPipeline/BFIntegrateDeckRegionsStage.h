// FBFIntegrateDeckRegionsStage: the plan analysis stage that writes the computed deck regions into
// the key plan. So far only its comparison of a computed region with the stored one.
#pragma once

#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Data/Structures/BFEdgeLoop.h"
#include "Source/Brackenfold/Data/Structures/BFProductAssembly.h"

#include <vector>

class UBFDeckRegion;

class FBFIntegrateDeckRegionsStage
{
public:
	// True when the stored region must be rewritten: other loops (whatever point each loop starts
	// at), a direction more than 0.001 degrees off, or another assembly.
	static bool DeckRegionDiffers(const std::vector<FBFEdgeLoop>& EdgeLoops, const FVector2D& PanelizationDirection, const FBFProductAssembly& Assembly,
		const UBFDeckRegion& Stored);
};
