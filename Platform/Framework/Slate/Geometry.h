// FGeometry: where a widget was last laid out: its local size and the accumulated render transform
// from its local space to desktop pixels, a 2x2 matrix (row-major: X' = M00 X + M01 Y) and then a
// translation. Single precision, as the layout computes it.
#pragma once

#include "Platform/Core/Math/Vector2D.h"

struct FGeometry
{
	FVector2f LocalSize = FVector2f(0.0f, 0.0f);
	float M00 = 1.0f;
	float M01 = 0.0f;
	float M10 = 0.0f;
	float M11 = 1.0f;
	FVector2f Translation = FVector2f(0.0f, 0.0f);

	// A geometry at the desktop position, scaled uniformly (a widget under a DPI scale).
	static FGeometry MakeRoot(FVector2f Size, FVector2f Position, float Scale = 1.0f)
	{
		FGeometry Geometry;
		Geometry.LocalSize = Size;
		Geometry.M00 = Scale;
		Geometry.M11 = Scale;
		Geometry.Translation = Position;
		return Geometry;
	}

	// The child of the same size whose local render transform scales by (ScaleX, ScaleY) about
	// the pivot, given as a fraction of the size.
	FGeometry MakeChildScaledAbout(FVector2f Scale, FVector2f Pivot) const
	{
		// Local: p -> Scale * (p - c) + c with c = Pivot * Size; accumulated: M * local + T.
		const float Cx = Pivot.X * LocalSize.X;
		const float Cy = Pivot.Y * LocalSize.Y;
		const float Lx = Cx - Scale.X * Cx;
		const float Ly = Cy - Scale.Y * Cy;
		FGeometry Child = *this;
		Child.M00 = M00 * Scale.X;
		Child.M01 = M01 * Scale.Y;
		Child.M10 = M10 * Scale.X;
		Child.M11 = M11 * Scale.Y;
		Child.Translation = FVector2f(Translation.X + M00 * Lx + M01 * Ly, Translation.Y + M10 * Lx + M11 * Ly);
		return Child;
	}

	// The local position of a desktop position: the inverse transform.
	FVector2f AbsoluteToLocal(FVector2f Absolute) const
	{
		const float Determinant = M00 * M11 - M01 * M10;
		const float Dx = Absolute.X - Translation.X;
		const float Dy = Absolute.Y - Translation.Y;
		return FVector2f((M11 * Dx - M01 * Dy) / Determinant, (M00 * Dy - M10 * Dx) / Determinant);
	}
};
