// FRenderTexture: one OpenGL texture (2D or 2D multisampled) with immutable storage, destroyed
// with the object. Create and destroy it on the render thread.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Render/GLApi.h"

enum class ERenderFormat : uint8
{
	RGBA8,
	// Sampled as linear colour.
	SRGBA8,
	RGBA16F,
	RGBA32F,
	R32UI,
	Depth32FStencil8,
};

struct FRenderTextureDesc
{
	int32 Width = 0;
	int32 Height = 0;
	ERenderFormat Format = ERenderFormat::RGBA8;
	int32 Samples = 1;

	bool operator==(const FRenderTextureDesc&) const = default;
};

class FRenderTexture
{
public:
	explicit FRenderTexture(const FRenderTextureDesc& InDesc);
	~FRenderTexture();

	FRenderTexture(const FRenderTexture&) = delete;
	FRenderTexture& operator=(const FRenderTexture&) = delete;

	GLuint GetHandle() const { return Handle; }
	GLenum GetTarget() const { return Desc.Samples > 1 ? GL_TEXTURE_2D_MULTISAMPLE : GL_TEXTURE_2D; }
	const FRenderTextureDesc& GetDesc() const { return Desc; }
	bool IsDepth() const { return Desc.Format == ERenderFormat::Depth32FStencil8; }

	static GLenum GetInternalFormat(ERenderFormat Format);

private:
	FRenderTextureDesc Desc;
	GLuint Handle = 0;
};
