// UBoxComponent: a box-shaped collision primitive given by its half extent.
#pragma once

#include "Platform/Core/Math/Vector.h"
#include "Platform/Framework/Components/PrimitiveComponent.h"

class UBoxComponent : public UPrimitiveComponent
{
	DECLARE_CLASS(UBoxComponent, UPrimitiveComponent)

public:
	UBoxComponent();

	// Overlaps are not tracked here, so the flag only keeps the engine's signature.
	void SetBoxExtent(const FVector& InBoxExtent, bool bUpdateOverlaps = true);
	const FVector& GetUnscaledBoxExtent() const { return BoxExtent; }
	FVector GetScaledBoxExtent() const { return BoxExtent * GetComponentScale(); }

	FBoxSphereBounds CalcBounds(const FTransform& LocalToWorld) const override;

private:
	FVector BoxExtent = FVector(32.0, 32.0, 32.0);
};
