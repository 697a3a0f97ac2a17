// FBFPlanViewWallLine: one wall line of a level's plan view, from its start to its end.
#pragma once

#include "Platform/Core/Math/Vector2D.h"

struct FBFPlanViewWallLine
{
	FVector2D Start;
	FVector2D End;
};
