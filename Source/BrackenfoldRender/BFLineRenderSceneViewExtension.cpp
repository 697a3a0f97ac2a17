/*
 * Connects the renderer's callbacks to the gather, read-back and drawing steps, and holds the
 * arithmetic those steps rely on. SetupView starts the gather, the base pass callback starts the
 * read-back, and the tonemap subscription starts the drawing. Cursor links the two threads: the
 * query stores a position in it, and the read-back publishes an id to it. The static helpers work
 * from their arguments alone and touch no shared state.
 */
#include "Source/BrackenfoldRender/BFLineRenderSceneViewExtension.h"

#include "Source/BrackenfoldRender/BFLineRenderSubsystem.h"

#include <algorithm>
#include <climits>
#include <cmath>

FBFLineRenderSceneViewExtension::FBFLineRenderSceneViewExtension(const FAutoRegister& AutoRegister, UBFLineRenderSubsystem* InOwner)
	: FSceneViewExtensionBase(AutoRegister)
	, Owner(InOwner)
{
}

FBFLineRenderSceneViewExtension::~FBFLineRenderSceneViewExtension() = default;

void FBFLineRenderSceneViewExtension::SetupView(FSceneViewFamily& InViewFamily, FSceneView& InView)
{
	GatherPrimitives(InViewFamily, InView);
}

void FBFLineRenderSceneViewExtension::PostRenderBasePassDeferred_RenderThread(
	FRDGBuilder& GraphBuilder, FSceneView& InView, const FRenderTargetBindingSlots& RenderTargets, const FSceneTextureUniformParameters* SceneTextures)
{
	ReadSelectionIdBuffer(GraphBuilder, InView, RenderTargets, SceneTextures);
}

void FBFLineRenderSceneViewExtension::SubscribeToPostProcessingPass(
	EPostProcessingPass Pass, FAfterPassCallbackDelegateArray& InOutPassCallbacks, bool bIsPassEnabled)
{
	(void)bIsPassEnabled;
	if (Pass != EPostProcessingPass::Tonemap)
	{
		return;
	}
	// The callback keeps a plain pointer to this object, so the extension must live until the
	// callback has run.
	InOutPassCallbacks.push_back([this](FRDGBuilder& GraphBuilder, const FSceneView& View, const FPostProcessMaterialInputs& Inputs) {
		return SubscribePasses(GraphBuilder, View, Inputs);
	});
}

int32 FBFLineRenderSceneViewExtension::GetPriority() const
{
	return INT_MIN;
}

int32 FBFLineRenderSceneViewExtension::QuerySelectionId(FVector2D NormalisedCursor)
{
	// The returned id belongs to an earlier position than the one stored by this call, so the
	// answer trails the cursor.
	const uint16 Id = Cursor.Exchange(FBFCursorPosition{NormalisedCursor.X, NormalisedCursor.Y});
	return Id == NoSelectionId ? -1 : Id;
}

int32 FBFLineRenderSceneViewExtension::ResolveSampleCount(int32 RequestedSampleCount, int32 DeviceMaxSamples)
{
	const int32 Clamped = std::clamp(RequestedSampleCount, 1, 16);
	// Tried from largest to smallest, so the first fit wins. A request of 6 on a device limited to
	// 4 gives 4, and a request of 0 is clamped to 1 and falls through to 1.
	for (const int32 Count : {8, 4, 2})
	{
		if (Count <= Clamped && Count <= DeviceMaxSamples)
		{
			return Count;
		}
	}
	return 1;
}

int32 FBFLineRenderSceneViewExtension::GetResolveBlendPermutation(bool bOrthographic, int32 SampleCount, int32 FilterWidth)
{
	// An unlisted sample count is treated as 8 and an unlisted width as 3. Orthographic with 4
	// samples and width 1 gives indices 1 and 2, so 1 + 2 * (1 + 4 * 2) = 19. ResolveDefines
	// unpacks the same layout.
	const int32 SampleIndex = SampleCount == 2 ? 2 : SampleCount == 4 ? 1 : 0;
	const int32 FilterIndex = FilterWidth >= 0 && FilterWidth <= 3 ? 3 - FilterWidth : 0;
	return (bOrthographic ? 1 : 0) + 2 * (SampleIndex + 4 * FilterIndex);
}

FComputeGroupCount FBFLineRenderSceneViewExtension::ComputeCullGroupCount(int32 NumLines, const int32 MaxGroupCount[3])
{
	// The sum is done in 64 bits so that rounding up cannot overflow for a very large line count.
	const auto DivideUp = [](int64 Value, int64 Divisor) { return static_cast<int32>((Value + Divisor - 1) / Divisor); };
	FComputeGroupCount Groups{DivideUp(std::max(NumLines, 0), 64), 1, 1};
	if (Groups.X > MaxGroupCount[0])
	{
		// Rounding up can give more groups than needed. For 1,000,000 lines, 15,625 groups over
		// the X limit become 128 by 123, which is 15,744.
		Groups.Y = DivideUp(Groups.X, 128);
		Groups.X = 128;
		if (Groups.Y > MaxGroupCount[1])
		{
			Groups.Z = DivideUp(Groups.Y, 128);
			Groups.Y = 128;
		}
	}
	return Groups;
}

FIntPoint FBFLineRenderSceneViewExtension::ComputeReadbackTexel(const FIntRect& ViewRect, double U, double V)
{
	const auto Axis = [](int32 Min, int32 Size, double Fraction) {
		// For a view starting at 100 and 1920 wide, 0.5 gives texel 1060. A fraction of 1.0 would
		// land one past the edge and is held at 2019, and a NaN or infinite fraction gives the
		// first texel.
		const double Scaled = std::trunc(Size * Fraction);
		const double Limited = std::isfinite(Scaled) ? std::clamp(Scaled, 0.0, static_cast<double>(std::max(Size - 1, 0))) : 0.0;
		return Min + static_cast<int32>(Limited);
	};
	return FIntPoint(Axis(ViewRect.Min.X, ViewRect.Width(), U), Axis(ViewRect.Min.Y, ViewRect.Height(), V));
}

uint16 FBFLineRenderSceneViewExtension::DecodeReadbackTexel(const FLinearColor& Texel)
{
	// Adding 0.5 rounds to the nearest byte, so a channel stored slightly below its exact value
	// does not lose a step. Blue 1/255 and green 2/255 give 1 * 256 + 2 = 258.
	const auto Quantise = [](float Channel) { return static_cast<uint32>(std::clamp(Channel, 0.0f, 1.0f) * 255.0f + 0.5f); };
	return static_cast<uint16>((Quantise(Texel.B) << 8) | Quantise(Texel.G));
}

UBFLineRenderSubsystem* FBFLineRenderSceneViewExtension::GetOwner() const
{
	return Owner.Get();
}
