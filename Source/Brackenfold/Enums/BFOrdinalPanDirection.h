// EBFOrdinalPanDirection: the four steps of the plan view's keyboard pan.
#pragma once

#include "Platform/Core/CoreTypes.h"

enum class EBFOrdinalPanDirection : uint8
{
	Up = 0,
	Down = 1,
	Left = 2,
	Right = 3,
};
