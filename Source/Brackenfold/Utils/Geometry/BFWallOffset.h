// EBFWallOffset: which side of its drawn line a wall lies on. The values are single bits.
#pragma once

#include "Platform/Core/CoreTypes.h"

enum class EBFWallOffset : uint8
{
	None = 0,
	Right = 1,
	Center = 2,
	Left = 4,
};
