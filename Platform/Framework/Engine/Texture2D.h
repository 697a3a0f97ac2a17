// UTexture2D: a 2D texture holding its pixels in memory, 8-bit BGRA rows from the top.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/String/Name.h"
#include "Platform/Object/Object.h"

#include <vector>

enum EPixelFormat : uint8
{
	PF_Unknown,
	PF_B8G8R8A8,
};

class UTexture2D : public UObject
{
	DECLARE_CLASS(UTexture2D, UObject)

public:
	// A texture in the transient package, never saved; null for an empty size. Pixels empty or of
	// another size than SizeX * SizeY * 4 give a black texture of the size.
	static UTexture2D* CreateTransient(int32 InSizeX, int32 InSizeY, EPixelFormat InFormat = PF_B8G8R8A8,
		FName InName = NAME_None, std::vector<uint8> Pixels = {});

	int32 GetSizeX() const { return SizeX; }
	int32 GetSizeY() const { return SizeY; }
	EPixelFormat GetPixelFormat() const { return PixelFormat; }
	const std::vector<uint8>& GetPixels() const { return Pixels; }

private:
	int32 SizeX = 0;
	int32 SizeY = 0;
	EPixelFormat PixelFormat = PF_Unknown;
	std::vector<uint8> Pixels;
};
