/*
 * Makes small images and glTF models as bytes or text in memory. For the triangle, one function
 * gives the binary buffer and another the JSON that describes it; they are then joined into a GLB,
 * or the buffer is embedded in the JSON as base64. The triangle's JSON has its offsets and lengths
 * written in as constants, so it must change together with the buffer layout, whereas the grid
 * derives them from its buffer.
 */
#include "tests/Source/Brackenfold/Services/Support/TestAssets.h"

#include "Platform/Json/Base64.h"

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <jpeglib.h>
#include <png.h>

namespace
{
// Shifts the value out lowest byte first whatever the host's byte order, as GLB requires:
// 0x46546C67 becomes 67 6C 54 46, the letters glTF.
void AppendUint32(std::vector<uint8>& Bytes, uint32 Value)
{
	for (int32 Shift = 0; Shift < 32; Shift += 8)
	{
		Bytes.push_back(static_cast<uint8>(Value >> Shift));
	}
}

// Copies the value as it lies in memory, so T must be trivially copyable. glTF buffers are
// little-endian, and the host's byte order has to match.
template <typename T>
void AppendValue(std::vector<uint8>& Bytes, T Value)
{
	uint8 Raw[sizeof(T)];
	std::memcpy(Raw, &Value, sizeof(T));
	Bytes.insert(Bytes.end(), Raw, Raw + sizeof(T));
}
}

std::vector<uint8> BFTestAssets::MakePng(int32 Width, int32 Height, const std::vector<uint8>& RgbaPixels)
{
	png_image Png{};
	Png.version = PNG_IMAGE_VERSION;
	Png.width = static_cast<png_uint_32>(Width);
	Png.height = static_cast<png_uint_32>(Height);
	Png.format = PNG_FORMAT_RGBA;
	png_alloc_size_t Size = 0;
	// With a null buffer libpng only reports the size needed; the second call writes the image and
	// sets Size to the bytes used. The row stride of 0 stands for tightly packed rows, so
	// RgbaPixels must hold Width * Height * 4 bytes, 16 for a 2 x 2 image.
	png_image_write_to_memory(&Png, nullptr, &Size, 0, RgbaPixels.data(), 0, nullptr);
	std::vector<uint8> Bytes(Size);
	png_image_write_to_memory(&Png, Bytes.data(), &Size, 0, RgbaPixels.data(), 0, nullptr);
	Bytes.resize(Size);
	return Bytes;
}

std::vector<uint8> BFTestAssets::MakeJpeg(int32 Width, int32 Height)
{
	jpeg_compress_struct Info{};
	jpeg_error_mgr Errors{};
	// The error manager has to be in place before the compressor is created, because creating it
	// can already report an error. The standard one ends the process on a fatal error instead of
	// returning.
	Info.err = jpeg_std_error(&Errors);
	jpeg_create_compress(&Info);
	unsigned char* Buffer = nullptr;
	unsigned long Size = 0;
	// Starting from a null buffer, libjpeg allocates the memory itself. Buffer and Size are final
	// only after jpeg_finish_compress, and the caller frees the buffer, as jpeg_destroy_compress
	// does not.
	jpeg_mem_dest(&Info, &Buffer, &Size);
	Info.image_width = static_cast<JDIMENSION>(Width);
	Info.image_height = static_cast<JDIMENSION>(Height);
	Info.input_components = 1;
	Info.in_color_space = JCS_GRAYSCALE;
	// Picks its defaults from in_color_space, so that must be set before.
	jpeg_set_defaults(&Info);
	jpeg_start_compress(&Info, TRUE);
	std::vector<uint8> Row(static_cast<std::size_t>(Width));
	while (Info.next_scanline < Info.image_height)
	{
		for (int32 X = 0; X < Width; ++X)
		{
			// Runs from 0 at the left to 255 at the right: a width of 5 gives 0, 63, 127, 191,
			// 255. The max avoids a division by zero for a width of 1, whose only pixel is 0.
			Row[X] = static_cast<uint8>((X * 255) / std::max(1, Width - 1));
		}
		JSAMPROW Rows[] = {Row.data()};
		jpeg_write_scanlines(&Info, Rows, 1);
	}
	jpeg_finish_compress(&Info);
	std::vector<uint8> Bytes(Buffer, Buffer + Size);
	jpeg_destroy_compress(&Info);
	std::free(Buffer);
	return Bytes;
}

std::vector<uint8> BFTestAssets::MakeTriangleBuffer(float Size)
{
	std::vector<uint8> Bytes;
	for (const float Value : {0.0f, 0.0f, 0.0f, Size, 0.0f, 0.0f, 0.0f, Size, 0.0f})
	{
		AppendValue(Bytes, Value);
	}
	// The positions take 9 * 4 = 36 bytes, so the indices start at 36 and take 3 * 2 = 6, as the
	// two buffer views of the JSON say.
	for (const uint16 Index : {0, 1, 2})
	{
		AppendValue(Bytes, Index);
	}
	// Fills the 42 bytes up to 48. GLB chunks must be a multiple of 4 long, and MakeGlb pads only
	// the JSON.
	Bytes.resize(48, 0);
	return Bytes;
}

std::string BFTestAssets::MakeTriangleGltfJson(std::string_view BufferUri, std::size_t BufferLength)
{
	std::string Buffer = "{\"byteLength\":" + std::to_string(BufferLength);
	// Without a URI the glTF buffer refers to the binary chunk of the GLB around it.
	if (!BufferUri.empty())
	{
		Buffer += ",\"uri\":\"" + std::string(BufferUri) + "\"";
	}
	Buffer += "}";
	return "{\"asset\":{\"version\":\"2.0\"},\"scene\":0,\"scenes\":[{\"nodes\":[0]}],\"nodes\":[{\"mesh\":0}],"
		   "\"meshes\":[{\"primitives\":[{\"attributes\":{\"POSITION\":0},\"indices\":1}]}],"
		   "\"buffers\":[" +
		Buffer +
		"],"
		"\"bufferViews\":[{\"buffer\":0,\"byteOffset\":0,\"byteLength\":36},{\"buffer\":0,\"byteOffset\":36,\"byteLength\":6}],"
		"\"accessors\":[{\"bufferView\":0,\"componentType\":5126,\"count\":3,\"type\":\"VEC3\",\"min\":[0,0,0],\"max\":[1,1,0]},"
		"{\"bufferView\":1,\"componentType\":5123,\"count\":3,\"type\":\"SCALAR\"}]}";
}

std::vector<uint8> BFTestAssets::MakeGlb(std::string Json, const std::vector<uint8>& Buffer)
{
	// Rounds up to a multiple of 4 before any length is written: 241 characters become 244, and
	// 244 stay as they are. Trailing spaces are valid JSON.
	Json.resize((Json.size() + 3) / 4 * 4, ' ');
	std::vector<uint8> Glb;
	AppendUint32(Glb, 0x46546C67); // "glTF"
	AppendUint32(Glb, 2);
	// The whole file: 12 bytes of header, and 8 more in front of each of the two chunks. A JSON of
	// 300 and a buffer of 48 give 376.
	AppendUint32(Glb, static_cast<uint32>(12 + 8 + Json.size() + 8 + Buffer.size()));
	AppendUint32(Glb, static_cast<uint32>(Json.size()));
	AppendUint32(Glb, 0x4E4F534A); // "JSON"
	Glb.insert(Glb.end(), Json.begin(), Json.end());
	AppendUint32(Glb, static_cast<uint32>(Buffer.size()));
	AppendUint32(Glb, 0x004E4942); // "BIN"
	Glb.insert(Glb.end(), Buffer.begin(), Buffer.end());
	return Glb;
}

std::vector<uint8> BFTestAssets::MakeTriangleGlb(float Size)
{
	const std::vector<uint8> Buffer = MakeTriangleBuffer(Size);
	return MakeGlb(MakeTriangleGltfJson("", Buffer.size()), Buffer);
}

std::vector<uint8> BFTestAssets::MakeGridGlb(int32 Side)
{
	std::vector<uint8> Buffer;
	// A Side of 2 has 3 x 3 corners, so 9 * 12 = 108 position bytes, and 4 quads with 24 indices,
	// so 96 index bytes.
	const int32 Corners = Side + 1;
	for (int32 Y = 0; Y < Corners; ++Y)
	{
		for (int32 X = 0; X < Corners; ++X)
		{
			for (const float Value : {static_cast<float>(X), 0.0f, static_cast<float>(Y)})
			{
				AppendValue(Buffer, Value);
			}
		}
	}
	// Taken before the indices are appended, because it is both the length of the position view
	// and the offset of the index view.
	const std::size_t PositionBytes = Buffer.size();
	for (int32 Y = 0; Y < Side; ++Y)
	{
		for (int32 X = 0; X < Side; ++X)
		{
			const uint32 A = static_cast<uint32>(Y * Corners + X);
			// For the first quad of a Side of 2 this gives 0, 1, 3 and 1, 4, 3: two triangles
			// wound the same way that share the diagonal from 1 to 3.
			for (const uint32 Index : {A, A + 1, A + Corners, A + 1, A + Corners + 1, A + Corners})
			{
				AppendValue(Buffer, Index);
			}
		}
	}
	const std::size_t IndexBytes = Buffer.size() - PositionBytes;
	const std::string Vertices = std::to_string(Corners * Corners);
	const std::string Indices = std::to_string(Side * Side * 6);
	const std::string Json = "{\"asset\":{\"version\":\"2.0\"},\"scene\":0,\"scenes\":[{\"nodes\":[0]}],\"nodes\":[{\"mesh\":0}],"
							 "\"meshes\":[{\"primitives\":[{\"attributes\":{\"POSITION\":0},\"indices\":1}]}],"
							 "\"buffers\":[{\"byteLength\":" +
		std::to_string(Buffer.size()) + "}],\"bufferViews\":[{\"buffer\":0,\"byteOffset\":0,\"byteLength\":" + std::to_string(PositionBytes) +
		"},{\"buffer\":0,\"byteOffset\":" + std::to_string(PositionBytes) + ",\"byteLength\":" + std::to_string(IndexBytes) +
		"}],\"accessors\":[{\"bufferView\":0,\"componentType\":5126,\"count\":" + Vertices +
		",\"type\":\"VEC3\"},{\"bufferView\":1,\"componentType\":5125,\"count\":" + Indices + ",\"type\":\"SCALAR\"}]}";
	return MakeGlb(Json, Buffer);
}

std::string BFTestAssets::MakeTriangleGltfText(float Size)
{
	const std::vector<uint8> Buffer = MakeTriangleBuffer(Size);
	return MakeTriangleGltfJson("data:application/octet-stream;base64," + FBase64::Encode(Buffer), Buffer.size());
}

std::string BFTestAssets::ToDataUrl(std::string_view MimeType, const std::vector<uint8>& Bytes)
{
	return "data:" + std::string(MimeType) + ";base64," + FBase64::Encode(Bytes);
}

std::string BFTestAssets::ToDataUrl(std::string_view MimeType, std::string_view Text)
{
	return "data:" + std::string(MimeType) + ";base64," + FBase64::Encode(Text);
}
