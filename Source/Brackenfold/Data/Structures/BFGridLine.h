// FBFGridLine: one line of the canvas grid, in world X/Y, with its kind. Reflected without members.
#pragma once

#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Object/ObjectMacros.h"
#include "Source/Brackenfold/Enums/BFGridLineType.h"

struct FBFGridLine
{
	DECLARE_STRUCT(FBFGridLine)

	FVector2D Start = FVector2D(0.0, 0.0);
	FVector2D End = FVector2D(0.0, 0.0);
	EBFGridLineType LineType = EBFGridLineType::NONE;
};
