// FBFLineRenderSceneViewExtension: the render module's part of every rendered frame of one game
// world. On the game thread it gathers the frame's lines, theme colours and selection ids and hands
// them to the render thread; on the render thread it reads back the selection id under the cursor
// after the base pass, and after tonemapping draws the lines and the selection and hover
// highlights. The game viewport client's selection-id query is bound to it weakly.
#pragma once

#include "Platform/Core/Math/IntPoint.h"
#include "Platform/Core/Math/IntRect.h"
#include "Platform/Core/Math/LinearColor.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Framework/Engine/SceneViewExtension.h"
#include "Platform/Object/Pointers/WeakObjectPtr.h"
#include "Platform/Render/RenderDevice.h"
#include "Platform/Render/SceneTextures.h"
#include "Source/BrackenfoldRender/BFCursorExchange.h"
#include "Source/BrackenfoldRender/BFLineRenderRecords.h"

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

class UBFLineRenderSubsystem;
class UWorld;

class FBFLineRenderSceneViewExtension : public FSceneViewExtensionBase
{
public:
	static constexpr uint16 NoSelectionId = FBFCursorExchange::NoSelectionId;

	FBFLineRenderSceneViewExtension(const FAutoRegister& AutoRegister, UBFLineRenderSubsystem* InOwner);
	~FBFLineRenderSceneViewExtension() override;

	void SetupView(FSceneViewFamily& InViewFamily, FSceneView& InView) override;
	void PostRenderBasePassDeferred_RenderThread(FRDGBuilder& GraphBuilder, FSceneView& InView, const FRenderTargetBindingSlots& RenderTargets,
		const FSceneTextureUniformParameters* SceneTextures) override;
	void SubscribeToPostProcessingPass(EPostProcessingPass Pass, FAfterPassCallbackDelegateArray& InOutPassCallbacks, bool bIsPassEnabled) override;
	int32 GetPriority() const override;

	// Game thread: takes the frame's lines out of the global line batch (once per frame, so that
	// every view of the frame draws them), reads the theme's colours and the hovered and selected
	// ids, hands it all to the render thread and binds the viewport client's query.
	void GatherPrimitives(FSceneViewFamily& InViewFamily, FSceneView& InView);
	// Render thread, after the base pass: reads the selection id under the last handed cursor
	// position.
	void ReadSelectionIdBuffer(FRDGBuilder& GraphBuilder, FSceneView& InView, const FRenderTargetBindingSlots& RenderTargets,
		const FSceneTextureUniformParameters* SceneTextures);
	// Render thread, after tonemapping: the line and highlight passes over the scene colour.
	FScreenPassTexture SubscribePasses(FRDGBuilder& GraphBuilder, const FSceneView& View, const FPostProcessMaterialInputs& Inputs);
	FScreenPassTexture AddLineRasterPasses(
		FRDGBuilder& GraphBuilder, const FSceneView& View, const FBFLineRasterInputs& Inputs, uint8 SampleCount, uint8 ResolveFilterWidth);
	FScreenPassTexture AddHighlightSelectionPass(FRDGBuilder& GraphBuilder, const FSceneView& View, const FBFHighlightInputs& Inputs);

	// The selection-id query: stores the normalised cursor position and returns the id of the last
	// completed read-back (-1 before the first).
	int32 QuerySelectionId(FVector2D NormalisedCursor);
	uint16 GetSelectionId() const { return Cursor.GetId(); }
	UBFLineRenderSubsystem* GetOwner() const;

	// Render thread: what the hand-over command does with a frame's data, and the data it left.
	void ApplyFrameData(const FBFLineRenderFrameData& FrameData);
	const FBFLineRenderFrameData& GetRenderThreadData() const { return RenderData; }

	// The multisample count the line layer uses: the largest of 1, 2, 4 and 8 not above the
	// variable's value clamped to 1..16, and not above the device's limit.
	static int32 ResolveSampleCount(int32 RequestedSampleCount, int32 DeviceMaxSamples);
	// The resolve blend's permutation for the sample count used and the filter width.
	static int32 GetResolveBlendPermutation(bool bOrthographic, int32 SampleCount, int32 FilterWidth);
	// Thread groups for a cull pass over the lines, within the device's group-count limits.
	static FComputeGroupCount ComputeCullGroupCount(int32 NumLines, const int32 MaxGroupCount[3]);
	// The texel of the view rectangle under a normalised cursor position.
	static FIntPoint ComputeReadbackTexel(const FIntRect& ViewRect, double U, double V);
	// A read-back texel's selection id.
	static uint16 DecodeReadbackTexel(const FLinearColor& Texel);

private:
	void HandOver(std::shared_ptr<const FBFLineRenderFrameData> FrameData);
	void BindSelectionIdQuery(UWorld& World);

	FBFCursorExchange Cursor;
	TWeakObjectPtr<UBFLineRenderSubsystem> Owner;
	FBFLineRenderFrameData RenderData;

	// Game thread: the frame whose lines were last taken, and what was gathered for it.
	std::optional<uint64> GatheredFrame;
	std::shared_ptr<const FBFLineRenderFrameData> GatheredData;
};
