/*
 * Saves and loads whole frames through libpng's simplified API and builds numbered frame file
 * names.
 */
#include "Platform/Render/PngFrameWriter.h"

#include <png.h>

#include <cstdio>
#include <cstring>

bool PngFrameWriter::Write(const std::string& Path, FIntPoint Size, const std::vector<FColor>& Pixels)
{
	// libpng gets only a bare pointer and reads width times height pixels from it, so the count
	// must match.
	if (Size.X <= 0 || Size.Y <= 0 || Pixels.size() != static_cast<size_t>(Size.X) * Size.Y)
	{
		return false;
	}
	png_image Image;
	std::memset(&Image, 0, sizeof(Image));
	Image.version = PNG_IMAGE_VERSION;
	Image.width = static_cast<png_uint_32>(Size.X);
	Image.height = static_cast<png_uint_32>(Size.Y);
	// FColor is stored blue, green, red, alpha.
	Image.format = PNG_FORMAT_BGRA;
	// The zero row stride means tightly packed rows.
	const bool bWritten = png_image_write_to_file(&Image, Path.c_str(), 0, Pixels.data(), 0, nullptr) != 0;
	png_image_free(&Image);
	return bWritten;
}

std::optional<std::vector<FColor>> PngFrameWriter::Read(const std::string& Path, FIntPoint& OutSize)
{
	png_image Image;
	std::memset(&Image, 0, sizeof(Image));
	Image.version = PNG_IMAGE_VERSION;
	if (!png_image_begin_read_from_file(&Image, Path.c_str()))
	{
		return std::nullopt;
	}
	// Set between the two read calls, this makes libpng convert the file's own layout to FColor's.
	Image.format = PNG_FORMAT_BGRA;
	std::vector<FColor> Pixels(static_cast<size_t>(Image.width) * Image.height);
	if (!png_image_finish_read(&Image, nullptr, Pixels.data(), 0, nullptr))
	{
		png_image_free(&Image);
		return std::nullopt;
	}
	// Reached on success only; a failed read leaves OutSize as it was.
	OutSize = FIntPoint(static_cast<int32>(Image.width), static_cast<int32>(Image.height));
	return Pixels;
}

std::string PngFrameWriter::MakeFramePath(const std::string& Directory, uint64 FrameIndex)
{
	char Name[32];
	// Six digits are a minimum: 42 gives frame-000042.png, 1234567 keeps all seven. Even 20 digits
	// fit the buffer.
	std::snprintf(Name, sizeof(Name), "frame-%06llu.png", static_cast<unsigned long long>(FrameIndex));
	return Directory.empty() ? std::string(Name) : Directory + "/" + Name;
}
