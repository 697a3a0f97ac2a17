// FBFLegacyStructuralConfiguration: the building design's default thicknesses and core size, in
// centimetres, from before structural products carried their own.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Object/ObjectMacros.h"

struct FBFLegacyStructuralConfiguration
{
	DECLARE_STRUCT(FBFLegacyStructuralConfiguration)

	float LegacyDefaultFloorThickness = 30.48f;
	float LegacyDefaultFacadeThickness = 30.48f;
	float LegacyDefaultDemisingWallThickness = 20.32f;
	float LegacyDefaultPartitionWallThickness = 15.24f;
	float LegacyDefaultCoreWallThickness = 30.48f;
	FVector2D LegacyDefaultCoreDimensions = FVector2D(370.0, 650.0);

	// The CRC-32 of the five thicknesses and the two core dimensions, in this order.
	friend uint32 GetTypeHash(const FBFLegacyStructuralConfiguration& Configuration);
};
