// FBFBatchedPoint: one queued overlay point as the point components take it: position in single
// precision, size in thousandths, flags, packed colour (no sRGB) and its 1-based place in its list.
#pragma once

#include "Platform/Core/CoreTypes.h"

struct FBFBatchedPoint
{
	float X = 0.0f;
	float Y = 0.0f;
	float Z = 0.0f;
	uint16 Size = 0;
	uint8 Reserved = 0;
	uint8 Flags = 0;
	// R << 24 | G << 16 | B << 8 | A.
	uint32 Color = 0;
	uint32 Id = 0;
	uint32 ReservedWords[2] = {0, 0};
};

static_assert(sizeof(FBFBatchedPoint) == 32, "point records are 32 bytes");
