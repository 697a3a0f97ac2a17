// FSceneRenderer: the renderer of the game viewport. Each frame, on the game thread, it sets up the
// view of the local player, lets the active scene view extensions set it up too, and takes a
// snapshot of the world's meshes; on the render thread it draws the base pass, calls the
// extensions after it, tonemaps, runs the extensions' after-tonemap callbacks and keeps the result
// with the frame's immediate-mode overlay painted over it (and writes it as a PNG frame when asked). Without a render device only the game-thread part
// runs: extensions still gather, and their render commands run at once on the game thread.
#pragma once

#include "Platform/Core/Math/Color.h"
#include "Platform/Core/Math/IntPoint.h"
#include "Platform/Framework/Engine/GameRenderer.h"
#include "Platform/Framework/Engine/SceneViewProjectionData.h"
#include "Platform/Render/RenderThread.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class UWorld;
class FViewport;

struct FSceneRendererSettings
{
	// Where frames are written as frame-NNNNNN.png; empty writes none.
	std::string PngDirectory;
	// Whether each frame's pixels are read back and kept for GetLastFrame (always when PNG
	// frames are written).
	bool bKeepFrames = true;
};

struct FRenderedFrame
{
	uint64 FrameIndex = 0;
	FIntPoint Size;
	// Row by row from the top.
	std::vector<FColor> Pixels;
};

class FSceneRenderer : public IGameRenderer
{
public:
	// Starts a device on its own render thread; without one, says so once on stderr and renders
	// nothing.
	explicit FSceneRenderer(FSceneRendererSettings InSettings);
	// The most frames the render thread may be behind the game thread; RenderView waits for the
	// oldest before it enqueues another.
	static constexpr int32 MaxFramesInFlight = 2;
	// Uses a render thread that the caller keeps alive (tests share one per process); null renders
	// nothing.
	FSceneRenderer(FSceneRendererSettings InSettings, FRenderThread* SharedRenderThread);
	~FSceneRenderer() override;

	bool IsRendering() const { return RenderThread != nullptr; }
	FRenderThread* GetRenderThread() const { return RenderThread; }

	void RenderViewport(UGameViewportClient& ViewportClient) override;
	// One frame of the world seen with the projection, into textures of the viewport's size.
	void RenderView(UWorld& World, FViewport* Viewport, const FSceneViewProjectionData& Projection, FIntPoint TextureSize);

	// Waits for the frames enqueued so far.
	void Flush();
	// The last frame drawn (after Flush); empty before the first and while frames are not kept.
	FRenderedFrame GetLastFrame() const;
	uint64 GetFramesRendered() const;

private:
	void KeepFrame(FRenderedFrame Frame);
	void WaitForFrameSlot();

	std::mutex InFlightMutex;
	std::condition_variable FrameDone;
	int32 FramesInFlight = 0;

	FSceneRendererSettings Settings;
	std::unique_ptr<FRenderThread> OwnedRenderThread;
	FRenderThread* RenderThread = nullptr;
	uint64 NextFrameIndex = 0;
	mutable std::mutex FrameMutex;
	FRenderedFrame LastFrame;
	uint64 FramesRendered = 0;
};
