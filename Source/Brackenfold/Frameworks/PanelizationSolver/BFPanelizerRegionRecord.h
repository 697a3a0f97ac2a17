// FBFPanelizerRegionRecord: one deck region as the analysis hands it to the panelizer.
#pragma once

#include "Platform/Core/Guid.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Data/Structures/BFProductAssembly.h"

#include <vector>

struct FBFPanelizerRegionRecord
{
	FGuid RegionId;
	// Closed loops: the outer boundary first, then the holes.
	std::vector<std::vector<FVector2D>> Loops;
	// The direction in which the panels span.
	FVector2D PanelizationDirection = FVector2D(0.0, 1.0);
	FBFProductAssembly Assembly;
};
