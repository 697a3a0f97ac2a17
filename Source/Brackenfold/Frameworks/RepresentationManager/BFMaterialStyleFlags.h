// FBFMaterialStyleFlags: the three low bits of a material variant (Transparent 1, DrawOnTop 2,
// Outlined 4) and the variant's name; the other bits pass through unchanged.
#pragma once

#include "Platform/Core/CoreTypes.h"

#include <string>

struct FBFMaterialStyleFlags
{
	enum : uint8
	{
		Transparent = 1,
		DrawOnTop = 2,
		Outlined = 4,
	};

	// "Transparent" or "Opaque", then "_DrawOnTop" and "_Outlined" for the bits set.
	[[nodiscard]] static std::string ToMaterialName(uint8 Flags);
};
