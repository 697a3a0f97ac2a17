// EBFNotchType: how a beam's end is let into a column: cut into its face, held by a notch either
// side (goalpost) or resting on a shoulder.
#pragma once

#include "Platform/Core/CoreTypes.h"

enum class EBFNotchType : uint8
{
	Unnotched = 0,
	Face = 1,
	Goalpost = 2,
	Shoulder = 3,
};
