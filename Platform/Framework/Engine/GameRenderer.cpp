#include "Platform/Framework/Engine/GameRenderer.h"

namespace
{
	IGameRenderer* CurrentRenderer = nullptr;
}

IGameRenderer* IGameRenderer::Get()
{
	return CurrentRenderer;
}

void IGameRenderer::Set(IGameRenderer* Renderer)
{
	CurrentRenderer = Renderer;
}
