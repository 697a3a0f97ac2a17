// FBFBatchedLine: one queued overlay line as the render passes take it, 32 bytes without padding:
// thickness in thousandths, flags, packed sRGB colour, id, the endpoints' x and y in single
// precision and their z in half precision.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Float16.h"

#pragma pack(push, 1)
struct FBFBatchedLine
{
	uint16 Thickness = 0;
	uint8 Reserved = 0;
	uint8 Flags = 0;
	// R << 24 | G << 16 | B << 8 | A.
	uint32 Color = 0;
	int32 Id = 0;
	float StartX = 0.0f;
	float StartY = 0.0f;
	float EndX = 0.0f;
	float EndY = 0.0f;
	FFloat16 StartZ;
	FFloat16 EndZ;
};
#pragma pack(pop)

static_assert(sizeof(FBFBatchedLine) == 32, "the render passes read 32-byte line records");
