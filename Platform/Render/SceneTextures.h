// What the renderer hands its scene view extensions: the scene textures after the base pass, a
// texture with the rectangle of the view in it, and the inputs of a post-processing pass.
#pragma once

#include "Platform/Core/Math/IntRect.h"
#include "Platform/Render/RenderGraph.h"

// The base pass's targets; any may be null (the selection GBuffer while
// "r.BasePassOutputsSelection" is 0).
struct FSceneTextureUniformParameters
{
	FRDGTextureRef SceneColorTexture = nullptr;
	// Reversed depth: 1 at the near plane, 0 where nothing was drawn.
	FRDGTextureRef SceneDepthTexture = nullptr;
	// Depth of the primitives that render custom depth only.
	FRDGTextureRef CustomDepthTexture = nullptr;
	// (0, low byte / 255, high byte / 255, 1) of each pixel's selection id; zero where none.
	FRDGTextureRef GBufferSelectionTexture = nullptr;
};

// The base pass's render target slots; the renderer's extensions are given them but use none.
struct FRenderTargetBindingSlots
{
	FRDGTextureRef Color[2] = {nullptr, nullptr};
	FRDGTextureRef DepthStencil = nullptr;
};

struct FScreenPassTexture
{
	FRDGTextureRef Texture = nullptr;
	FIntRect ViewRect;

	bool IsValid() const { return Texture != nullptr && !ViewRect.IsEmpty(); }
};

struct FPostProcessMaterialInputs
{
	// The tonemapped scene colour.
	FScreenPassTexture SceneColor;
	const FSceneTextureUniformParameters* SceneTextures = nullptr;
};
