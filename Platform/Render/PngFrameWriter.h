// Writing rendered frames as PNG files (8-bit RGBA).
#pragma once

#include "Platform/Core/Math/Color.h"
#include "Platform/Core/Math/IntPoint.h"

#include <optional>
#include <string>
#include <vector>

namespace PngFrameWriter
{
	// Pixels row by row from the top; false when the file cannot be written.
	bool Write(const std::string& Path, FIntPoint Size, const std::vector<FColor>& Pixels);
	// The pixels of an 8-bit RGBA (or convertible) PNG file; unset when it cannot be read.
	std::optional<std::vector<FColor>> Read(const std::string& Path, FIntPoint& OutSize);
	// DIR/frame-NNNNNN.png.
	std::string MakeFramePath(const std::string& Directory, uint64 FrameIndex);
} // namespace PngFrameWriter
