/*
 * Builds in-memory textures whose pixel buffer matches their size, at four bytes per pixel.
 */
#include "Platform/Framework/Engine/Texture2D.h"

#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/Package.h"

#include <utility>

UTexture2D* UTexture2D::CreateTransient(int32 InSizeX, int32 InSizeY, EPixelFormat InFormat, FName InName, std::vector<uint8> Pixels)
{
	if (InSizeX <= 0 || InSizeY <= 0)
	{
		return nullptr;
	}
	UTexture2D* Texture = NewObject<UTexture2D>(GetTransientPackage(), InName, RF_Transient);
	Texture->SizeX = InSizeX;
	Texture->SizeY = InSizeY;
	Texture->PixelFormat = InFormat;
	// Widened before multiplying, because 32768 x 32768 x 4 would overflow int32.
	const std::size_t Size = static_cast<std::size_t>(InSizeX) * static_cast<std::size_t>(InSizeY) * 4;
	if (Pixels.size() != Size)
	{
		// Zero fills all four channels, alpha included.
		Pixels.assign(Size, 0);
	}
	Texture->Pixels = std::move(Pixels);
	return Texture;
}
