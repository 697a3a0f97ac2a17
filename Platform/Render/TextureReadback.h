// Synchronous reads of a single-sampled colour texture's texels back to the CPU (the call waits for
// the GPU). Texel row 0 is the image's top (the device draws with an upper-left origin), as in the
// PNG frames and the viewport's y-down coordinates. Render thread only.
#pragma once

#include "Platform/Core/Math/Color.h"
#include "Platform/Core/Math/IntRect.h"
#include "Platform/Core/Math/LinearColor.h"

#include <vector>

class FRenderTexture;

namespace TextureReadback
{
	// Empty for a rectangle that is empty or not inside the texture.
	std::vector<FColor> ReadColors(const FRenderTexture& Texture, const FIntRect& Rect);
	std::vector<FLinearColor> ReadLinearColors(const FRenderTexture& Texture, const FIntRect& Rect);
} // namespace TextureReadback
