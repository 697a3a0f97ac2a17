/*
 * Holds a box's half extent, derives its world bounds from the transformed corners, and marks the
 * render state dirty when the extent changes.
 */
#include "Platform/Framework/Components/BoxComponent.h"

#include "Platform/Core/Math/Box.h"
#include "Platform/Object/Reflection/Registration.h"

UBoxComponent::UBoxComponent()
{
	SetCollisionProfileName(FName("BlockAllDynamic"));
}

void UBoxComponent::SetBoxExtent(const FVector& InBoxExtent, bool bUpdateOverlaps)
{
	(void)bUpdateOverlaps;
	BoxExtent = InBoxExtent;
	MarkRenderStateDirty();
}

FBoxSphereBounds UBoxComponent::CalcBounds(const FTransform& LocalToWorld) const
{
	FBox Box;
	for (int32 Corner = 0; Corner < 8; ++Corner)
	{
		// Each bit of Corner picks the sign of one axis: 5 (binary 101) is +X, -Y, +Z. Rotation
		// can make any corner the outermost.
		const FVector Local((Corner & 1) ? BoxExtent.X : -BoxExtent.X, (Corner & 2) ? BoxExtent.Y : -BoxExtent.Y,
			(Corner & 4) ? BoxExtent.Z : -BoxExtent.Z);
		Box += LocalToWorld.TransformPosition(Local);
	}
	return FBoxSphereBounds(Box);
}

IMPLEMENT_CLASS(UBoxComponent, "/Script/Engine")
{
	Class.Property("BoxExtent", &ThisClass::BoxExtent, CPF_NativeAccessSpecifierPrivate);
}
