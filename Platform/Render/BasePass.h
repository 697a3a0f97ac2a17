// The renderer's own passes: the base pass (flat-lit, hatched meshes into scene colour, reversed depth and
// the selection GBuffer, a line around outlined primitives, then custom depth) and the tonemap stand-in (linear scene colour to sRGB
// in 8 bits a channel).
#pragma once

#include "Platform/Core/Math/IntRect.h"
#include "Platform/Core/Math/LinearColor.h"
#include "Platform/Core/Math/Matrix.h"
#include "Platform/Render/RenderGraph.h"
#include "Platform/Render/SceneMeshGather.h"
#include "Platform/Render/SceneTextures.h"

#include <memory>

namespace BasePass
{
	// The linear colour of the line drawn around outlined primitives, two pixels wide.
	inline const FLinearColor OutlineColor(1.0f, 0.45f, 0.0f, 1.0f);
	// What a hatching mark multiplies the lit surface colour by.
	inline constexpr float HatchingMarkShade = 0.2f;

	// Scene colour RGBA16F, depth and custom depth in the combined depth-stencil format, the
	// selection GBuffer RGBA8 when wanted; all of the given size, one sample.
	FSceneTextureUniformParameters CreateSceneTextures(FRDGBuilder& GraphBuilder, FIntPoint Size, bool bWithSelection);

	// ViewProjection maps positions relative to the draws' origin to clip space.
	void AddBasePass(FRDGBuilder& GraphBuilder, std::shared_ptr<const FSceneMeshDraws> Draws, const FMatrix& ViewProjection,
		const FIntRect& ViewRect, const FSceneTextureUniformParameters& SceneTextures);

	// A new RGBA8 texture of the scene colour's size: the view rectangle in sRGB, the rest black.
	FRDGTextureRef AddTonemapPass(FRDGBuilder& GraphBuilder, FRDGTextureRef SceneColor, const FIntRect& ViewRect);
} // namespace BasePass
