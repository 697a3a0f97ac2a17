// The selection id under the cursor, read back from the selection GBuffer after the base pass.
#include "Source/BrackenfoldRender/BFLineRenderSceneViewExtension.h"

#include "Platform/Framework/Engine/SceneView.h"
#include "Platform/Render/TextureReadback.h"
#include "Source/BrackenfoldRender/BFLineRenderConsoleVariables.h"

#include <algorithm>

// Returning before the pass is added leaves the last published id in place, so the query goes on
// reporting it.
void FBFLineRenderSceneViewExtension::ReadSelectionIdBuffer(
	FRDGBuilder& GraphBuilder, FSceneView& InView, const FRenderTargetBindingSlots& RenderTargets, const FSceneTextureUniformParameters* SceneTextures)
{
	(void)RenderTargets;
	if (!SceneTextures || !SceneTextures->GBufferSelectionTexture)
	{
		return;
	}
	const FRDGTextureRef Selection = SceneTextures->GBufferSelectionTexture;
	const FIntPoint Size = Selection->GetSize();
	if (Size.X <= 0 || Size.Y <= 0)
	{
		return;
	}
	// The position is sampled while the graph is being built, but the id is published only when
	// the pass runs. Cursor moves in between count for a later read-back.
	const FBFCursorPosition Position = Cursor.ReadPosition();
	// Inside the view's rectangle: the scene textures may be larger than the view, or the view
	// may not start at their corner.
	FIntRect ViewRect = InView.UnscaledViewRect;
	// A view spanning 1800 to 2200 on a texture 1920 wide is cut to 1800 to 1920, and the cursor
	// fraction then applies to those 120 texels. A view wholly outside the texture has nothing
	// left to read.
	ViewRect.Clip(FIntRect(0, 0, Size.X, Size.Y));
	if (ViewRect.Width() <= 0 || ViewRect.Height() <= 0)
	{
		return;
	}
	const FIntPoint Texel = ComputeReadbackTexel(ViewRect, Position.U, Position.V);
	std::weak_ptr<FSceneViewExtensionBase> WeakThis = weak_from_this();
	// Reads a rectangle of exactly one texel. The pass holds the extension weakly, so if it has
	// been released by then, or no texel comes back, nothing is published.
	GraphBuilder.AddReadbackPass("ReadSelectionIdBuffer", [WeakThis, Selection, Texel] {
		const std::vector<FLinearColor> Texels = TextureReadback::ReadLinearColors(Selection->GetTexture(), FIntRect(Texel, Texel + FIntPoint(1, 1)));
		std::shared_ptr<FSceneViewExtensionBase> Self = WeakThis.lock();
		if (Self && !Texels.empty())
		{
			static_cast<FBFLineRenderSceneViewExtension&>(*Self).Cursor.PublishId(DecodeReadbackTexel(Texels.front()));
		}
	});
}

// Chains the two optional steps: the lines are drawn first, and their result becomes the
// highlight's input, so highlights are applied over the lines. With nothing to draw, the incoming
// scene colour is returned as it is.
FScreenPassTexture FBFLineRenderSceneViewExtension::SubscribePasses(FRDGBuilder& GraphBuilder, const FSceneView& View, const FPostProcessMaterialInputs& Inputs)
{
	FScreenPassTexture SceneColor = Inputs.SceneColor;
	// The passes are skipped for a missing or multisampled scene colour, which goes back to the
	// caller untouched.
	if (!SceneColor.Texture || SceneColor.Texture->GetDesc().Samples != 1 || SceneColor.ViewRect.Min == SceneColor.ViewRect.Max)
	{
		return SceneColor;
	}
	const FSceneTextureUniformParameters* SceneTextures = Inputs.SceneTextures;
	const FIntRect ViewRect = View.UnscaledViewRect;
	const FRDGTextureRef SceneDepth = SceneTextures ? SceneTextures->SceneDepthTexture : nullptr;
	const FRDGTextureRef CustomDepth = SceneTextures ? SceneTextures->CustomDepthTexture : nullptr;
	const FRDGTextureRef Selection = SceneTextures ? SceneTextures->GBufferSelectionTexture : nullptr;
	if (!RenderData.WorldLines.empty() || !RenderData.ScreenLines.empty())
	{
		// Clamping to 1..16 also ensures that the narrowing to uint8 below keeps the value.
		const int32 SampleCount = std::clamp(BFLineRenderConsoleVariables::CVarLineMSAASampleCount.GetValueOnAnyThread(), 1, 16);
		const int32 FilterWidth = BFLineRenderConsoleVariables::CVarLineMSAAResolveFilterWidth.GetValueOnAnyThread();
		FRDGEventScope Scope(GraphBuilder, "BrackenfoldLinePass");
		// The line lists are copied into the inputs, so RenderData stays whole for the next view
		// that draws from it.
		FBFLineRasterInputs LineInputs{SceneColor, FScreenPassTexture{SceneDepth, ViewRect}, RenderData.WorldLines, RenderData.ScreenLines, Selection};
		SceneColor = AddLineRasterPasses(GraphBuilder, View, LineInputs, static_cast<uint8>(SampleCount), static_cast<uint8>(FilterWidth));
	}
	// Depends on the ids alone, so highlights are drawn even in a frame without lines.
	if (!RenderData.SelectedIds.empty() || !RenderData.HoveredIds.empty())
	{
		FRDGEventScope Scope(GraphBuilder, "BrackenfoldOutlinePass");
		// The fields are filled by position. The three colours share a type, as do the two id
		// lists, so reordering them in FBFHighlightInputs would swap them here without a compile
		// error.
		FBFHighlightInputs HighlightInputs{"OutlineRaster", SceneColor, FScreenPassTexture{CustomDepth, ViewRect}, FScreenPassTexture{Selection, ViewRect},
			RenderData.HoveredColor, RenderData.SelectedColor, RenderData.SelectedOutlineColor, RenderData.HoveredIds, RenderData.SelectedIds};
		SceneColor = AddHighlightSelectionPass(GraphBuilder, View, HighlightInputs);
	}
	return SceneColor;
}
