// The PNG and JPEG decoders on bytes as a page hands them over: nothing may crash or leak, and an
// image that is taken has a size within the decoders' limit and exactly its pixels' bytes.
#include "Platform/Framework/Engine/ImageUtils.h"

#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	const std::span<const uint8> Bytes(Data, Size);
	FImage Image;
	if (!FImageUtils::DecompressImage(Bytes, Image))
	{
		return 0;
	}
	if (FImageUtils::DetectImageFormat(Bytes) == EImageFormat::Invalid)
	{
		std::abort();
	}
	const bool bSizeInLimit = Image.SizeX > 0 && Image.SizeY > 0 && Image.SizeX <= FImageUtils::MaxImageDimension
		&& Image.SizeY <= FImageUtils::MaxImageDimension;
	if (!bSizeInLimit
		|| Image.RawData.size() != static_cast<size_t>(Image.SizeX) * static_cast<size_t>(Image.SizeY) * FImage::BytesPerPixel)
	{
		std::abort();
	}
	return 0;
}
