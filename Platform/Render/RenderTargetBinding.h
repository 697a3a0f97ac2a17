// FRenderTargetBinding: a framebuffer over colour textures and an optional depth-stencil texture,
// bound for drawing while the object lives. Render thread only.
#pragma once

#include "Platform/Render/GLApi.h"

#include <initializer_list>

class FRenderTexture;

class FRenderTargetBinding
{
public:
	FRenderTargetBinding(std::initializer_list<const FRenderTexture*> ColorTargets, const FRenderTexture* DepthStencilTarget);
	~FRenderTargetBinding();

	FRenderTargetBinding(const FRenderTargetBinding&) = delete;
	FRenderTargetBinding& operator=(const FRenderTargetBinding&) = delete;

	bool IsComplete() const;
	GLuint GetHandle() const { return Framebuffer; }

private:
	GLuint Framebuffer = 0;
};
