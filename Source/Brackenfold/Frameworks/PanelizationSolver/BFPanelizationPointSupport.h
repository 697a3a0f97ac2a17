// FBFPanelizationPointSupport: a column of the structure below a deck, at its first logical position.
#pragma once

#include "Platform/Core/Math/Vector2D.h"

struct FBFProductInstance;

struct FBFPanelizationPointSupport
{
	FVector2D Position = FVector2D(0.0, 0.0);
	const FBFProductInstance* Instance = nullptr;
};
