// Perspective projections for a view space with X right, Y up and Z forward (the view
// matrix's axes). The reversed-Z forms map the near plane to depth 1 and the far plane to 0;
// with MinZ == MaxZ (or no MaxZ) the far plane is at infinity and column 2 of the XYZ rows is
// zero. Element [3][3] is 0, which is how a perspective view is told from an orthographic one.
#pragma once

#include "Platform/Core/Math/Matrix.h"

#include <cmath>

struct FPerspectiveMatrix : FMatrix
{
	FPerspectiveMatrix(double HalfFOVX, double HalfFOVY, double MultFOVX, double MultFOVY, double MinZ, double MaxZ)
		: FMatrix(
			FPlane(MultFOVX / std::tan(HalfFOVX), 0, 0, 0),
			FPlane(0, MultFOVY / std::tan(HalfFOVY), 0, 0),
			FPlane(0, 0, MinZ == MaxZ ? 1.0 : MaxZ / (MaxZ - MinZ), 1),
			FPlane(0, 0, MinZ == MaxZ ? -MinZ : -MaxZ * MinZ / (MaxZ - MinZ), 0))
	{
	}
	// HalfFOV is the horizontal half angle in radians; Width / Height the viewport aspect.
	FPerspectiveMatrix(double HalfFOV, double Width, double Height, double MinZ, double MaxZ)
		: FPerspectiveMatrix(HalfFOV, HalfFOV, 1.0, Width / Height, MinZ, MaxZ)
	{
	}
	FPerspectiveMatrix(double HalfFOV, double Width, double Height, double MinZ)
		: FPerspectiveMatrix(HalfFOV, HalfFOV, 1.0, Width / Height, MinZ, MinZ)
	{
	}
};

struct FReversedZPerspectiveMatrix : FMatrix
{
	FReversedZPerspectiveMatrix(double HalfFOVX, double HalfFOVY, double MultFOVX, double MultFOVY, double MinZ, double MaxZ)
		: FMatrix(
			FPlane(MultFOVX / std::tan(HalfFOVX), 0, 0, 0),
			FPlane(0, MultFOVY / std::tan(HalfFOVY), 0, 0),
			FPlane(0, 0, MinZ == MaxZ ? 0.0 : MinZ / (MinZ - MaxZ), 1),
			FPlane(0, 0, MinZ == MaxZ ? MinZ : -MaxZ * MinZ / (MinZ - MaxZ), 0))
	{
	}
	FReversedZPerspectiveMatrix(double HalfFOV, double Width, double Height, double MinZ, double MaxZ)
		: FReversedZPerspectiveMatrix(HalfFOV, HalfFOV, 1.0, Width / Height, MinZ, MaxZ)
	{
	}
	FReversedZPerspectiveMatrix(double HalfFOV, double Width, double Height, double MinZ)
		: FReversedZPerspectiveMatrix(HalfFOV, HalfFOV, 1.0, Width / Height, MinZ, MinZ)
	{
	}
};
