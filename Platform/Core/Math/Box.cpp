/*
 * Carries boxes and bounds through matrices and transforms, keeping the results axis-aligned.
 * Forward calls move the centre and rebuild the half-extent from the matrix axes, while the
 * inverse moves all eight corners.
 */
#include "Platform/Core/Math/Box.h"

#include "Platform/Core/Math/BoxSphereBounds.h"
#include "Platform/Core/Math/Matrix.h"
#include "Platform/Core/Math/Transform.h"

#include <cmath>

namespace
{
	// The half-extent of the box around a box of half-extent Extent after the matrix's axes.
	FVector TransformExtent(const FMatrix& M, const FVector& Extent)
	{
		// Absolute values stop opposite signs cancelling: 45 degrees about Z turns extent (1, 1,
		// 0) into about (1.41, 1.41, 0).
		return FVector(M.GetScaledAxis(EAxis::X).GetAbs() * Extent.X + M.GetScaledAxis(EAxis::Y).GetAbs() * Extent.Y + M.GetScaledAxis(EAxis::Z).GetAbs() * Extent.Z);
	}
}

FBox FBox::TransformBy(const FMatrix& M) const
{
	if (!IsValid)
	{
		// Without this, the zero corners would come out as a valid box at the matrix's
		// translation.
		return FBox();
	}
	const FVector Origin(M.TransformPosition(GetCenter()));
	const FVector Extent = TransformExtent(M, GetExtent());
	return FBox(Origin - Extent, Origin + Extent);
}

FBox FBox::TransformBy(const FTransform& Transform) const
{
	return TransformBy(Transform.ToMatrixWithScale());
}

FBox FBox::InverseTransformBy(const FTransform& Transform) const
{
	if (!IsValid)
	{
		return FBox();
	}
	FBox Result;
	for (int32 Corner = 0; Corner < 8; ++Corner)
	{
		// Bits 0, 1 and 2 choose Max or Min on X, Y and Z: corner 5 is (Max.X, Min.Y, Max.Z).
		const FVector Point((Corner & 1) ? Max.X : Min.X, (Corner & 2) ? Max.Y : Min.Y, (Corner & 4) ? Max.Z : Min.Z);
		Result += Transform.InverseTransformPosition(Point);
	}
	return Result;
}

FBoxSphereBounds FBoxSphereBounds::TransformBy(const FMatrix& M) const
{
	const FVector NewOrigin(M.TransformPosition(Origin));
	const FVector NewExtent = TransformExtent(M, BoxExtent);
	// The longest axis scales the radius, so scales 1, 2 and 3 triple it.
	const double MaxAxisSquared = FMath::Max3(
		M.GetScaledAxis(EAxis::X).SizeSquared(),
		M.GetScaledAxis(EAxis::Y).SizeSquared(),
		M.GetScaledAxis(EAxis::Z).SizeSquared());
	return FBoxSphereBounds(NewOrigin, NewExtent, SphereRadius * std::sqrt(MaxAxisSquared));
}

FBoxSphereBounds FBoxSphereBounds::TransformBy(const FTransform& Transform) const
{
	return TransformBy(Transform.ToMatrixWithScale());
}
