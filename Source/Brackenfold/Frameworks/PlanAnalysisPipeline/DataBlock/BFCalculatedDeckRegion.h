// FBFCalculatedDeckRegion: one deck region as the deck-regions pipeline sees it: the id of the
// region object it stands for (zero for a new one), its loops (outer first), and the settings it
// carries over: panel direction and assembly, with where its label goes. The seeds of a run have
// the same form.
#pragma once

#include "Platform/Core/Guid.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Data/Structures/BFProductAssembly.h"

#include <vector>

struct FBFCalculatedDeckRegion
{
	FGuid Id;
	std::vector<std::vector<FVector2D>> EdgeLoops;
	FVector2D PanelizationDirection = FVector2D(0.0, 0.0);
	FBFProductAssembly Assembly;
	FVector2D CalculatedLabelLocation = FVector2D(0.0, 0.0);
};
