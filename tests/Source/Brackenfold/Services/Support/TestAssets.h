// Assets the data-service tests write themselves: images through libpng and libjpeg, and a
// one-triangle glTF model as GLB and as text, following the glTF 2.0 layout by hand.
#pragma once

#include "Platform/Core/CoreTypes.h"

#include <string>
#include <string_view>
#include <vector>

namespace BFTestAssets
{
// RGBA pixels, rows from the top.
std::vector<uint8> MakePng(int32 Width, int32 Height, const std::vector<uint8>& RgbaPixels);
// A grey-level ramp.
std::vector<uint8> MakeJpeg(int32 Width, int32 Height);

// The triangle (0, 0, 0), (Size, 0, 0), (0, Size, 0) in glTF units, indexed 0, 1, 2.
std::vector<uint8> MakeTriangleBuffer(float Size = 1.0f);
std::string MakeTriangleGltfJson(std::string_view BufferUri, std::size_t BufferLength);
std::vector<uint8> MakeTriangleGlb(float Size = 1.0f);
// The GLB container: header, JSON chunk, binary chunk.
std::vector<uint8> MakeGlb(std::string Json, const std::vector<uint8>& Buffer);
// A square of Side x Side quads, two triangles each, with 32-bit indices.
std::vector<uint8> MakeGridGlb(int32 Side);
// The text form with the buffer embedded as a data URI.
std::string MakeTriangleGltfText(float Size = 1.0f);

std::string ToDataUrl(std::string_view MimeType, const std::vector<uint8>& Bytes);
std::string ToDataUrl(std::string_view MimeType, std::string_view Text);
}
