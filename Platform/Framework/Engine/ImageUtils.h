// FImageUtils: the engine's image utilities: decompressing PNG and JPEG bytes, chosen by their
// signature, into raw pixels, and making transient textures from raw pixels.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Framework/Engine/Image.h"

#include <optional>
#include <span>
#include <string>

class UTexture2D;

enum class EImageFormat : uint8
{
	Invalid,
	PNG,
	JPEG,
};

class FImageUtils
{
public:
	// The largest side of an image that is decoded; bigger images are refused before their pixels
	// are allocated.
	static constexpr int32 MaxImageDimension = 16384;

	static EImageFormat DetectImageFormat(std::span<const uint8> Bytes);

	// False for bytes of no supported format, a damaged image or one above MaxImageDimension a side.
	// Safe on any thread.
	static bool DecompressImage(std::span<const uint8> Bytes, FImage& OutImage);

	// A transient texture holding the pixels (a copy, or the image's own when it is handed over);
	// game thread only.
	static UTexture2D* CreateTexture2DFromImage(const FImage& Image);
	static UTexture2D* CreateTexture2DFromImage(FImage&& Image);
};
