// Orthographic projections for a view space with X right, Y up and Z forward. Width and
// Height are half the visible extents (0 means 1); depth is Z * ZScale + ZOffset * ZScale, and
// the reversed-Z form maps it to 1 - that. Element [3][3] is 1.
#pragma once

#include "Platform/Core/Math/Matrix.h"

struct FOrthoMatrix : FMatrix
{
	FOrthoMatrix(double Width, double Height, double ZScale, double ZOffset)
		: FMatrix(
			FPlane(Width != 0.0 ? 1.0 / Width : 1.0, 0, 0, 0),
			FPlane(0, Height != 0.0 ? 1.0 / Height : 1.0, 0, 0),
			FPlane(0, 0, ZScale, 0),
			FPlane(0, 0, ZOffset * ZScale, 1))
	{
	}
};

struct FReversedZOrthoMatrix : FMatrix
{
	FReversedZOrthoMatrix(double Width, double Height, double ZScale, double ZOffset)
		: FMatrix(
			FPlane(Width != 0.0 ? 1.0 / Width : 1.0, 0, 0, 0),
			FPlane(0, Height != 0.0 ? 1.0 / Height : 1.0, 0, 0),
			FPlane(0, 0, -ZScale, 0),
			FPlane(0, 0, 1.0 - ZOffset * ZScale, 1))
	{
	}
};
