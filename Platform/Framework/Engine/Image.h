// FImage: raw pixels in memory, 8-bit BGRA rows from the top, as the image decoders give them.
#pragma once

#include "Platform/Core/CoreTypes.h"

#include <vector>

struct FImage
{
	static constexpr int32 BytesPerPixel = 4;

	int32 SizeX = 0;
	int32 SizeY = 0;
	// SizeX * SizeY * BytesPerPixel bytes: blue, green, red, alpha.
	std::vector<uint8> RawData;
};
