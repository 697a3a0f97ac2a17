// IGameRenderer: what draws the game viewport's world once a frame, after the viewport client has
// drawn (queued) its overlays. The engine loop calls the one set here; without one the game runs
// unrendered.
#pragma once

class UGameViewportClient;

class IGameRenderer
{
public:
	virtual ~IGameRenderer() = default;
	virtual void RenderViewport(UGameViewportClient& ViewportClient) = 0;

	static IGameRenderer* Get();
	// Null turns rendering off; the caller keeps the renderer alive while it is set.
	static void Set(IGameRenderer* Renderer);
};
