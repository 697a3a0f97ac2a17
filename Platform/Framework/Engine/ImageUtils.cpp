/*
 * Turns encoded image bytes into tightly packed BGRA rows and hands such rows to transient
 * textures. The leading bytes pick the decoder, whatever the source claims the format to be. Both
 * decoders read the header, check the size, and only then allocate and decode. Each fills an image
 * of its own and moves it to the caller at the end, so a failed decode leaves the caller's image
 * untouched.
 */
#include "Platform/Framework/Engine/ImageUtils.h"

#include "Platform/Framework/Engine/Texture2D.h"

#include <cstdio>
#include <csetjmp>
#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <utility>

namespace
{
// At the limit a picture takes 16384 * 16384 * 4 bytes, which is 1 GiB. Zero sides are refused
// too.
bool IsDecodableSize(uint64 SizeX, uint64 SizeY)
{
	return SizeX > 0 && SizeY > 0 && SizeX <= FImageUtils::MaxImageDimension && SizeY <= FImageUtils::MaxImageDimension;
}

bool DecompressPng(std::span<const uint8> Bytes, FImage& OutImage)
{
	png_image Png{};
	Png.version = PNG_IMAGE_VERSION;
	// Reads only the header; the pixels follow in png_image_finish_read.
	if (png_image_begin_read_from_memory(&Png, Bytes.data(), Bytes.size()) == 0)
	{
		png_image_free(&Png);
		return false;
	}
	// The size is checked before a pixel is allocated.
	if (!IsDecodableSize(Png.width, Png.height))
	{
		png_image_free(&Png);
		return false;
	}
	// The format must be set before PNG_IMAGE_SIZE, which works out the byte count from it: 3 by 2
	// pixels need 3 * 4 * 2 = 24 bytes.
	Png.format = PNG_FORMAT_BGRA;
	FImage Image;
	Image.SizeX = static_cast<int32>(Png.width);
	Image.SizeY = static_cast<int32>(Png.height);
	Image.RawData.resize(PNG_IMAGE_SIZE(Png));
	// A row stride of 0 means rows without padding, from the top down.
	if (png_image_finish_read(&Png, nullptr, Image.RawData.data(), 0, nullptr) == 0)
	{
		png_image_free(&Png);
		return false;
	}
	OutImage = std::move(Image);
	return true;
}

// libjpeg reports a damaged file through its error handler, which must not return.
struct FJpegErrorManager
{
	// Must stay the first member: HandleJpegError casts the library's pointer to it back to the
	// whole struct.
	jpeg_error_mgr Manager;
	std::jmp_buf Jump;
};

[[noreturn]] void HandleJpegError(j_common_ptr Info)
{
	std::longjmp(reinterpret_cast<FJpegErrorManager*>(Info->err)->Jump, 1);
}

void IgnoreJpegMessage(j_common_ptr, int) {}

// Everything that must survive a jump lives outside the function that calls setjmp.
struct FJpegDecode
{
	// Zeroed, so that jpeg_destroy_decompress has nothing to free when an error strikes before the
	// decompressor is made.
	jpeg_decompress_struct Info{};
	FJpegErrorManager Errors{};
	FImage Image;
};

bool RunJpegDecode(std::span<const uint8> Bytes, FJpegDecode& Decode)
{
	jpeg_decompress_struct& Info = Decode.Info;
	// jpeg_std_error fills in every handler, so the two replacements have to come after it.
	Info.err = jpeg_std_error(&Decode.Errors.Manager);
	Decode.Errors.Manager.error_exit = &HandleJpegError;
	Decode.Errors.Manager.emit_message = &IgnoreJpegMessage;
	// Returns 0 when the jump point is set, and 1 when HandleJpegError jumps back here. It has to
	// be set before the first library call that can fail.
	if (setjmp(Decode.Errors.Jump) != 0)
	{
		return false;
	}
	jpeg_create_decompress(&Info);
	jpeg_mem_src(&Info, Bytes.data(), static_cast<unsigned long>(Bytes.size()));
	if (jpeg_read_header(&Info, TRUE) != JPEG_HEADER_OK || !IsDecodableSize(Info.image_width, Info.image_height))
	{
		return false;
	}
	// jpeg_read_header sets the default output colours and jpeg_start_decompress fixes them, so
	// the choice belongs between the two.
	Info.out_color_space = JCS_EXT_BGRA;
	jpeg_start_decompress(&Info);
	Decode.Image.SizeX = static_cast<int32>(Info.output_width);
	Decode.Image.SizeY = static_cast<int32>(Info.output_height);
	const std::size_t Stride = static_cast<std::size_t>(Info.output_width) * FImage::BytesPerPixel;
	Decode.Image.RawData.resize(Stride * Info.output_height);
	while (Info.output_scanline < Info.output_height)
	{
		// The library advances output_scanline as it reads, which moves the target row. At a width
		// of 3 the stride is 12, so row 2 starts at byte 24.
		JSAMPROW Row = Decode.Image.RawData.data() + Stride * Info.output_scanline;
		jpeg_read_scanlines(&Info, &Row, 1);
	}
	jpeg_finish_decompress(&Info);
	return true;
}

bool DecompressJpeg(std::span<const uint8> Bytes, FImage& OutImage)
{
	FJpegDecode Decode;
	const bool bDecoded = RunJpegDecode(Bytes, Decode);
	// Runs after success and failure alike, as RunJpegDecode returns early without releasing the
	// decompressor.
	jpeg_destroy_decompress(&Decode.Info);
	if (bDecoded)
	{
		OutImage = std::move(Decode.Image);
	}
	return bDecoded;
}
}

EImageFormat FImageUtils::DetectImageFormat(std::span<const uint8> Bytes)
{
	static constexpr std::array<uint8, 8> PngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
	static constexpr std::array<uint8, 3> JpegSignature = {0xFF, 0xD8, 0xFF};
	// The length is tested first, so that short or empty input is not read past its end.
	if (Bytes.size() >= PngSignature.size() && std::equal(PngSignature.begin(), PngSignature.end(), Bytes.begin()))
	{
		return EImageFormat::PNG;
	}
	if (Bytes.size() >= JpegSignature.size() && std::equal(JpegSignature.begin(), JpegSignature.end(), Bytes.begin()))
	{
		return EImageFormat::JPEG;
	}
	return EImageFormat::Invalid;
}

bool FImageUtils::DecompressImage(std::span<const uint8> Bytes, FImage& OutImage)
{
	switch (DetectImageFormat(Bytes))
	{
	case EImageFormat::PNG:
		return DecompressPng(Bytes, OutImage);
	case EImageFormat::JPEG:
		return DecompressJpeg(Bytes, OutImage);
	case EImageFormat::Invalid:
		break;
	}
	return false;
}

UTexture2D* FImageUtils::CreateTexture2DFromImage(const FImage& Image)
{
	return UTexture2D::CreateTransient(Image.SizeX, Image.SizeY, PF_B8G8R8A8, NAME_None, Image.RawData);
}

UTexture2D* FImageUtils::CreateTexture2DFromImage(FImage&& Image)
{
	// Only the pixel vector is moved from; the sizes are plain numbers and stay readable in the
	// same call.
	return UTexture2D::CreateTransient(Image.SizeX, Image.SizeY, PF_B8G8R8A8, NAME_None, std::move(Image.RawData));
}
