/*
 * Copies a rectangle of a colour texture into a vector, row after row without gaps. Both public
 * reads go through ReadRect, which checks the rectangle first and differs only in the texel type
 * and the GL format that fills it.
 */
#include "Platform/Render/TextureReadback.h"

#include "Platform/Render/RenderTexture.h"

namespace
{
	bool IsReadable(const FRenderTexture& Texture, const FIntRect& Rect)
	{
		const FRenderTextureDesc& Desc = Texture.GetDesc();
		// Max is exclusive: a texture 1920 wide accepts Max.X of 1920 but not 1921.
		return Desc.Samples == 1 && !Texture.IsDepth() && Rect.Width() > 0 && Rect.Height() > 0 && Rect.Min.X >= 0 && Rect.Min.Y >= 0 &&
			   Rect.Max.X <= Desc.Width && Rect.Max.Y <= Desc.Height;
	}

	template <typename TTexel>
	std::vector<TTexel> ReadRect(const FRenderTexture& Texture, const FIntRect& Rect, GLenum Format, GLenum Type)
	{
		if (!IsReadable(Texture, Rect))
		{
			return {};
		}
		std::vector<TTexel> Texels(static_cast<size_t>(Rect.Width()) * Rect.Height());
		// GL pads rows to this alignment; 1 keeps them adjacent, as the vector's size assumes.
		glPixelStorei(GL_PACK_ALIGNMENT, 1);
		glGetTextureSubImage(Texture.GetHandle(), 0, Rect.Min.X, Rect.Min.Y, 0, Rect.Width(), Rect.Height(), 1, Format, Type,
			static_cast<GLsizei>(Texels.size() * sizeof(TTexel)), Texels.data());
		return Texels;
	}
} // namespace

std::vector<FColor> TextureReadback::ReadColors(const FRenderTexture& Texture, const FIntRect& Rect)
{
	// FColor is laid out B, G, R, A.
	return ReadRect<FColor>(Texture, Rect, GL_BGRA, GL_UNSIGNED_BYTE);
}

std::vector<FLinearColor> TextureReadback::ReadLinearColors(const FRenderTexture& Texture, const FIntRect& Rect)
{
	// GL writes four floats per texel straight into the vector, so the struct may hold nothing
	// else.
	static_assert(sizeof(FLinearColor) == 4 * sizeof(float));
	return ReadRect<FLinearColor>(Texture, Rect, GL_RGBA, GL_FLOAT);
}
