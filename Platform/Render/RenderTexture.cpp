/*
 * Allocates a texture in the shape its descriptor asks for and sets sampling state where the
 * target has any; the name is freed with the object.
 */
#include "Platform/Render/RenderTexture.h"

FRenderTexture::FRenderTexture(const FRenderTextureDesc& InDesc)
	: Desc(InDesc)
{
	glCreateTextures(GetTarget(), 1, &Handle);
	if (Desc.Samples > 1)
	{
		glTextureStorage2DMultisample(Handle, Desc.Samples, GetInternalFormat(Desc.Format), Desc.Width, Desc.Height, GL_TRUE);
		// Multisample textures have no filter or wrap state, and setting it would raise a GL
		// error.
		return;
	}
	glTextureStorage2D(Handle, 1, GetInternalFormat(Desc.Format), Desc.Width, Desc.Height);
	// An integer texture with a linear filter is incomplete and cannot be sampled, so R32UI must
	// stay on nearest.
	const GLint Filter = Desc.Format == ERenderFormat::R32UI || IsDepth() ? GL_NEAREST : GL_LINEAR;
	glTextureParameteri(Handle, GL_TEXTURE_MIN_FILTER, Filter);
	glTextureParameteri(Handle, GL_TEXTURE_MAG_FILTER, Filter);
	glTextureParameteri(Handle, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
	glTextureParameteri(Handle, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

FRenderTexture::~FRenderTexture()
{
	glDeleteTextures(1, &Handle);
}

GLenum FRenderTexture::GetInternalFormat(ERenderFormat Format)
{
	switch (Format)
	{
	case ERenderFormat::RGBA8:
		return GL_RGBA8;
	case ERenderFormat::SRGBA8:
		return GL_SRGB8_ALPHA8;
	case ERenderFormat::RGBA16F:
		return GL_RGBA16F;
	case ERenderFormat::RGBA32F:
		return GL_RGBA32F;
	case ERenderFormat::R32UI:
		return GL_R32UI;
	case ERenderFormat::Depth32FStencil8:
		return GL_DEPTH32F_STENCIL8;
	}
	return GL_RGBA8;
}
