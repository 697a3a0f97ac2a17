/*
 * Produces a frame in two halves. On the calling thread RenderView lets the view extensions set up
 * the view, waits for a free slot and snapshots meshes and overlay; the command it enqueues then
 * runs the base pass, extensions, tonemapping and readback on the render thread. KeepFrame
 * publishes the result and gives the slot back, so each slot taken must end in one KeepFrame call.
 * Frame data and the in-flight count have separate mutexes.
 */
#include "Platform/Render/SceneRenderer.h"

#include "Platform/Core/Misc/ConsoleVariables.h"
#include "Platform/Framework/Engine/GameViewportClient.h"
#include "Platform/Framework/Engine/LocalPlayer.h"
#include "Platform/Framework/Engine/SceneView.h"
#include "Platform/Framework/Engine/SceneViewExtension.h"
#include "Platform/Framework/Engine/SceneViewFamily.h"
#include "Platform/Framework/Engine/Viewport.h"
#include "Platform/Framework/Engine/GameInstance.h"
#include "Platform/Framework/World/World.h"
#include "Platform/Render/BasePass.h"
#include "Platform/Render/OverlayCompositor.h"
#include "Platform/Render/PngFrameWriter.h"
#include "Platform/Render/TextureReadback.h"

#include <cstdio>

namespace
{
	TAutoConsoleVariable<int32> CVarBasePassOutputsSelection("r.BasePassOutputsSelection", 1,
		"Enables rendering seleciton ids during the base pass.\n 0: Disables the selection GBuffer.\n 1: Renders selection during the regular base pass adding an extra GBuffer slot.",
		ECVF_ReadOnly | ECVF_RenderThreadSafe);

	// Returns null when no device can be created; the renderer then still exists but draws
	// nothing.
	std::unique_ptr<FRenderThread> StartRenderThread()
	{
		std::string Error;
		std::unique_ptr<FRenderDevice> Device = FRenderDevice::Create(Error);
		if (!Device)
		{
			std::fprintf(stderr, "Rendering is off: %s (OpenGL 4.5 over EGL is needed).\n", Error.c_str());
			return nullptr;
		}
		return std::make_unique<FRenderThread>(std::move(Device));
	}

	// The frame's view and family, copied for the render thread.
	struct FRenderViewState
	{
		// RenderView makes these two point at each other, so the struct must stay at one address;
		// it is shared by pointer and not copied.
		FSceneViewFamily Family;
		FSceneView View;
	};
} // namespace

FSceneRenderer::FSceneRenderer(FSceneRendererSettings InSettings)
	: Settings(std::move(InSettings))
	, OwnedRenderThread(StartRenderThread())
	, RenderThread(OwnedRenderThread.get())
{
	if (RenderThread)
	{
		FRenderThread::SetActive(RenderThread);
	}
}

// Uses a thread owned elsewhere, which must outlive this renderer; OwnedRenderThread stays empty.
FSceneRenderer::FSceneRenderer(FSceneRendererSettings InSettings, FRenderThread* SharedRenderThread)
	: Settings(std::move(InSettings))
	, RenderThread(SharedRenderThread)
{
	if (RenderThread)
	{
		FRenderThread::SetActive(RenderThread);
	}
}

FSceneRenderer::~FSceneRenderer()
{
	if (IGameRenderer::Get() == this)
	{
		IGameRenderer::Set(nullptr);
	}
	// Queued frames capture this and write to its members, so they must finish before the members
	// are destroyed.
	Flush();
	// Another renderer may have made its own thread active since; that one is left alone.
	if (RenderThread && FRenderThread::GetActive() == RenderThread)
	{
		FRenderThread::SetActive(nullptr);
	}
}

void FSceneRenderer::RenderViewport(UGameViewportClient& ViewportClient)
{
	UWorld* World = ViewportClient.GetWorld();
	UGameInstance* GameInstance = ViewportClient.GetGameInstance();
	ULocalPlayer* Player = GameInstance ? GameInstance->GetFirstGamePlayer() : nullptr;
	FViewport* Viewport = ViewportClient.GetGameViewport();
	FSceneViewProjectionData Projection;
	if (!World || !Player || !Viewport || !Player->GetProjectionData(Viewport, Projection))
	{
		return;
	}
	RenderView(*World, Viewport, Projection, Viewport->GetSizeXY());
}

void FSceneRenderer::RenderView(UWorld& World, FViewport* Viewport, const FSceneViewProjectionData& Projection, FIntPoint TextureSize)
{
	if (TextureSize.X <= 0 || TextureSize.Y <= 0)
	{
		return;
	}
	auto State = std::make_shared<FRenderViewState>();
	State->Family.World = &World;
	// Matches the FrameIndex taken below. With no render thread the counter does not advance, so
	// the number repeats.
	State->Family.FrameNumber = NextFrameIndex;
	State->View.Family = &State->Family;
	State->View.ProjectionData = Projection;
	State->View.UnscaledViewRect = Projection.ViewRect;
	State->Family.Views.push_back(&State->View);

	const std::vector<std::shared_ptr<ISceneViewExtension>> Extensions = FSceneViewExtensions::GatherActiveExtensions({&World, Viewport});
	// Each extension finishes with the family before the first one sees the view.
	for (const std::shared_ptr<ISceneViewExtension>& Extension : Extensions)
	{
		Extension->SetupViewFamily(State->Family);
	}
	for (const std::shared_ptr<ISceneViewExtension>& Extension : Extensions)
	{
		Extension->SetupView(State->Family, State->View);
	}
	// Comes after the setup calls, so extensions are still told of the view when rendering is off.
	if (!RenderThread)
	{
		return;
	}
	// Blocks the caller while MaxFramesInFlight frames are pending. Waiting before the gather
	// bounds the number of snapshots held and keeps this one fresh.
	WaitForFrameSlot();
	const uint64 FrameIndex = NextFrameIndex++;
	// Uses the Projection argument, so changes that extensions make to State->View do not move the
	// geometry.
	auto Draws = std::make_shared<const FSceneMeshDraws>(SceneMeshGather::Gather(World, Projection.ViewOrigin, Projection.ViewRotationMatrix));
	// Rotation without translation is enough, because positions are already relative to the view
	// origin.
	const FMatrix ViewProjection = Projection.ViewRotationMatrix * Projection.ProjectionMatrix;
	const bool bWithSelection = CVarBasePassOutputsSelection.GetValueOnAnyThread() != 0;
	auto Overlay = std::make_shared<const std::vector<FSlateIMRoot>>(OverlayCompositor::CaptureCurrentRoots());
	// Shared pointers captured by value keep the snapshot and extensions alive until the command
	// has run; this is a raw pointer, covered by the destructor's Flush.
	RenderThread->Enqueue([this, State, Extensions, Draws, ViewProjection, TextureSize, FrameIndex, bWithSelection, Overlay] {
		FRDGBuilder GraphBuilder(RenderThread->GetDevice());
		FSceneView& View = State->View;
		const FIntRect ViewRect = View.UnscaledViewRect;
		FSceneTextureUniformParameters SceneTextures = BasePass::CreateSceneTextures(GraphBuilder, TextureSize, bWithSelection);
		BasePass::AddBasePass(GraphBuilder, Draws, ViewProjection, ViewRect, SceneTextures);
		FRenderTargetBindingSlots Slots;
		Slots.Color[0] = SceneTextures.SceneColorTexture;
		Slots.Color[1] = SceneTextures.GBufferSelectionTexture;
		Slots.DepthStencil = SceneTextures.SceneDepthTexture;
		for (const std::shared_ptr<ISceneViewExtension>& Extension : Extensions)
		{
			Extension->PostRenderBasePassDeferred_RenderThread(GraphBuilder, View, Slots, &SceneTextures);
		}
		FScreenPassTexture SceneColor{BasePass::AddTonemapPass(GraphBuilder, SceneTextures.SceneColorTexture, ViewRect), ViewRect};
		FAfterPassCallbackDelegateArray AfterTonemap;
		for (const std::shared_ptr<ISceneViewExtension>& Extension : Extensions)
		{
			Extension->SubscribeToPostProcessingPass(EPostProcessingPass::Tonemap, AfterTonemap, /*bIsPassEnabled=*/true);
		}
		for (const FAfterPassCallbackDelegate& Callback : AfterTonemap)
		{
			const FPostProcessMaterialInputs Inputs{SceneColor, &SceneTextures};
			const FScreenPassTexture Result = Callback(GraphBuilder, View, Inputs);
			// Callbacks form a chain: each receives the latest colour, and one that returns no
			// texture leaves it unchanged for the next.
			if (Result.Texture)
			{
				SceneColor = Result;
			}
		}
		// The passes recorded above run here, so the readback has to come after.
		GraphBuilder.Execute();
		if (!Settings.bKeepFrames && Settings.PngDirectory.empty())
		{
			// Nobody wants the pixels, so the costly readback is skipped, but the frame must still
			// be counted and its slot released.
			KeepFrame(FRenderedFrame{.FrameIndex = FrameIndex, .Size = {}, .Pixels = {}});
			return;
		}
		FRenderedFrame Frame;
		Frame.FrameIndex = FrameIndex;
		// The whole texture is read back, not only the view rectangle.
		Frame.Size = SceneColor.Texture->GetSize();
		Frame.Pixels = TextureReadback::ReadColors(SceneColor.Texture->GetTexture(), FIntRect(0, 0, Frame.Size.X, Frame.Size.Y));
		// The overlay's boxes and texts lie over the finished frame.
		OverlayCompositor::Composite(*Overlay, Frame.Size, Frame.Pixels);
		// A failed write is reported and the frame is kept all the same.
		if (!Settings.PngDirectory.empty() && !PngFrameWriter::Write(PngFrameWriter::MakeFramePath(Settings.PngDirectory, FrameIndex), Frame.Size, Frame.Pixels))
		{
			std::fprintf(stderr, "Frame %llu could not be written to %s.\n", static_cast<unsigned long long>(FrameIndex), Settings.PngDirectory.c_str());
		}
		KeepFrame(std::move(Frame));
	});
}

void FSceneRenderer::WaitForFrameSlot()
{
	std::unique_lock Lock(InFlightMutex);
	FrameDone.wait(Lock, [this] { return FramesInFlight < MaxFramesInFlight; });
	++FramesInFlight;
}

void FSceneRenderer::Flush()
{
	if (RenderThread)
	{
		RenderThread->Flush();
	}
}

FRenderedFrame FSceneRenderer::GetLastFrame() const
{
	std::lock_guard Lock(FrameMutex);
	// Copies the frame, pixels included, under the lock, so the caller's copy is unaffected by
	// later frames.
	return LastFrame;
}

uint64 FSceneRenderer::GetFramesRendered() const
{
	std::lock_guard Lock(FrameMutex);
	return FramesRendered;
}

// Publishes the frame before freeing the slot, so a caller woken in WaitForFrameSlot already finds
// it counted. The two locks are taken in turn, not nested, which rules out a lock-order deadlock
// between them.
void FSceneRenderer::KeepFrame(FRenderedFrame Frame)
{
	{
		std::lock_guard Lock(FrameMutex);
		LastFrame = std::move(Frame);
		++FramesRendered;
	}
	{
		std::lock_guard Lock(InFlightMutex);
		--FramesInFlight;
	}
	FrameDone.notify_all();
}
