/*
 * Draws a scene's prepared triangles into linear scene colour, depth and optional selection ids,
 * then converts the colour to sRGB for display. CreateSceneTextures makes the targets, AddBasePass
 * adds the passes that fill them, and AddTonemapPass reads the scene colour, so they are called in
 * that order. Passes are lambdas given to the graph builder, and they share the triangle lists and
 * the section plane through one shared pointer. Depth is reversed: it clears to 0 and larger
 * values are nearer. GL state carries over between draws, so the order of the calls matters.
 */
#include "Platform/Render/BasePass.h"

#include "Platform/Render/RenderDevice.h"
#include "Platform/Render/RenderTargetBinding.h"
#include "Platform/Render/ShaderParameters.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace
{
	// Shared by the base, outline mask and custom depth programs. The input locations must match
	// the attribute order in FTriangleUpload. Position is passed on untransformed, so the section
	// plane has to be in the same space as the vertices. Selection and Hatching are flat, because
	// blending ids or pattern numbers across a triangle would give meaningless values.
	constexpr const char* BasePassVertexShader = R"GLSL(#version 450 core
layout(location = 0) in vec3 InPosition;
layout(location = 1) in vec3 InNormal;
layout(location = 2) in vec4 InColor;
layout(location = 3) in vec2 InSelection;
layout(location = 4) in vec2 InUV;
layout(location = 5) in float InHatching;
uniform mat4 ViewProjection;
out vec3 Position;
out vec3 Normal;
out vec4 Color;
out vec2 UV;
flat out vec2 Selection;
flat out float Hatching;
void main()
{
	Hatching = InHatching;
	gl_Position = ViewProjection * vec4(InPosition, 1.0);
	Position = InPosition;
	Normal = InNormal;
	Color = InColor;
	UV = InUV;
	Selection = InSelection;
}
)GLSL";

	// The cut: nothing behind the plane (against its normal) is drawn; what lies within the
	// intersection distance in front of it is highlighted.
	constexpr const char* SectionGlsl = R"GLSL(
in vec3 Position;
uniform uint bSectionEnabled;
uniform vec3 SectionOrigin;
uniform vec3 SectionNormal;
uniform float SectionDistance;
const vec3 SectionHighlight = vec3(1.0, 0.3, 0.05);
// The distance in front of the plane; negative behind it, 1e30 while the cut is off.
float SectionSide()
{
	return bSectionEnabled != 0u ? dot(Position - SectionOrigin, SectionNormal) : 1e30;
}
)GLSL";

	// Hatching in screen space, on a lattice turned by 45 degrees: dots of three spacings and sizes
	// (medium, fine, bold) and a wavy diagonal grain. True where the pixel lies on a mark.
	constexpr const char* HatchingGlsl = R"GLSL(
bool OnHatchingMark(uint Pattern, vec2 Pixel)
{
	vec2 Turned = vec2(Pixel.x + Pixel.y, Pixel.x - Pixel.y) * 0.70710678;
	if (Pattern >= 1u && Pattern <= 3u)
	{
		const float Spacing[3] = float[3](8.0, 5.0, 10.0);
		const float Radius[3] = float[3](1.6, 1.0, 2.8);
		float Step = Spacing[Pattern - 1u];
		vec2 Cell = (fract(Turned / Step) - 0.5) * Step;
		return length(Cell) <= Radius[Pattern - 1u];
	}
	if (Pattern == 4u)
	{
		float Grain = Turned.y + 1.5 * sin(Turned.x * 0.15);
		return abs(fract(Grain / 7.0) - 0.5) * 7.0 <= 1.0;
	}
	return false;
}
)GLSL";

	// Flat lighting from one fixed direction, the same on both faces; the material's texture (sRGB,
	// sampled as linear) multiplies its colour; hatching marks darken it.
	constexpr const char* BasePassPixelBody = R"GLSL(
in vec3 Normal;
in vec4 Color;
in vec2 UV;
flat in vec2 Selection;
flat in float Hatching;
layout(binding = 0) uniform sampler2D BaseTexture;
uniform uint bHasTexture;
layout(location = 0) out vec4 OutColor;
layout(location = 1) out vec4 OutSelection;
const vec3 LightDirection = normalize(vec3(0.35, 0.25, 0.9));
void main()
{
	float Side = SectionSide();
	if (Side < 0.0)
	{
		discard;
	}
	float Facing = abs(dot(normalize(Normal), LightDirection));
	vec3 Surface = bHasTexture != 0u ? Color.rgb * texture(BaseTexture, UV).rgb : Color.rgb;
	vec3 Lit = Side <= SectionDistance ? SectionHighlight : Surface * (0.4 + 0.6 * Facing);
	if (OnHatchingMark(uint(Hatching + 0.5), gl_FragCoord.xy))
	{
		Lit *= HatchingMarkShade;
	}
	OutColor = vec4(Lit, Color.a);
	OutSelection = vec4(0.0, Selection, 1.0);
}
)GLSL";

	// The silhouettes of outlined primitives, with the cut applied.
	constexpr const char* OutlineMaskPixelBody = R"GLSL(
layout(location = 0) out vec4 OutMask;
void main()
{
	if (SectionSide() < 0.0)
	{
		discard;
	}
	OutMask = vec4(1.0);
}
)GLSL";

	// One triangle over the whole viewport.
	constexpr const char* FullScreenVertexShader = R"GLSL(#version 450 core
void main()
{
	vec2 Corner = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
	gl_Position = vec4(Corner * 2.0 - 1.0, 0.0, 1.0);
}
)GLSL";

	// The outline: every pixel outside the silhouettes within OutlineWidth pixels of one.
	constexpr const char* OutlinePixelShader = R"GLSL(#version 450 core
layout(binding = 0) uniform sampler2D OutlineMask;
uniform vec3 OutlineColor;
layout(location = 0) out vec4 OutColor;
const int OutlineWidth = 2;
void main()
{
	ivec2 Pixel = ivec2(gl_FragCoord.xy);
	if (texelFetch(OutlineMask, Pixel, 0).r > 0.5)
	{
		discard;
	}
	ivec2 Last = textureSize(OutlineMask, 0) - 1;
	for (int Y = -OutlineWidth; Y <= OutlineWidth; ++Y)
	{
		for (int X = -OutlineWidth; X <= OutlineWidth; ++X)
		{
			if (texelFetch(OutlineMask, clamp(Pixel + ivec2(X, Y), ivec2(0), Last), 0).r > 0.5)
			{
				OutColor = vec4(OutlineColor, 1.0);
				return;
			}
		}
	}
	discard;
}
)GLSL";

	// Writes no colour. It exists so that the section cut removes the same pixels from custom
	// depth as from the base pass.
	constexpr const char* DepthOnlyPixelBody = R"GLSL(
void main()
{
	if (SectionSide() < 0.0)
	{
		discard;
	}
}
)GLSL";

	// The pieces are joined in this order because GLSL wants the version line first and functions
	// declared before use. The shade is written into the source as a constant, so a change to it
	// takes effect when the shader is built, not per draw. Hatching arrives as a float and is
	// rounded by adding 0.5, so 1.9999 still selects pattern 2. Lighting runs from 0.4 for a face
	// edge-on to the light up to 1.0 for one facing it.
	const std::string BasePassPixelShader = std::string("#version 450 core\nconst float HatchingMarkShade = ")
		+ std::to_string(BasePass::HatchingMarkShade) + ";\n" + SectionGlsl + HatchingGlsl + BasePassPixelBody;
	const std::string OutlineMaskPixelShader = std::string("#version 450 core\n") + SectionGlsl + OutlineMaskPixelBody;
	const std::string DepthOnlyPixelShader = std::string("#version 450 core\n") + SectionGlsl + DepthOnlyPixelBody;

	// Section.Normal must have unit length for IntersectionDistance to be a true distance. With
	// the origin at height 100, the normal straight up and a distance of 2, a point at 99 is cut,
	// one at 101 is highlighted and one at 110 is lit normally. The values are set on the program
	// directly, so it need not be current. The mask and depth programs do not use SectionDistance;
	// its location is then -1, which GL ignores.
	void SetSection(GLuint Program, const FBasePassSection& Section)
	{
		ShaderParameters::SetUint(Program, "bSectionEnabled", Section.bEnabled ? 1u : 0u);
		glProgramUniform3fv(Program, glGetUniformLocation(Program, "SectionOrigin"), 1, Section.Origin);
		glProgramUniform3fv(Program, glGetUniformLocation(Program, "SectionNormal"), 1, Section.Normal);
		glProgramUniform1f(Program, glGetUniformLocation(Program, "SectionDistance"), Section.IntersectionDistance);
	}

	// Clamps linear colour to 0..1, then applies the sRGB curve: a straight line below 0.0031308
	// and a power curve above it, so 0.5 becomes about 0.735. Pixels outside ViewRect, whose zw
	// corner is exclusive, become opaque black. The size test drops invocations that rounding up
	// to whole groups places beyond the image.
	constexpr const char* TonemapComputeShader = R"GLSL(#version 450 core
layout(local_size_x = 8, local_size_y = 8) in;
layout(binding = 0) uniform sampler2D SceneColor;
layout(binding = 0, rgba8) uniform writeonly image2D OutColor;
uniform ivec4 ViewRect;
vec3 LinearToSrgb(vec3 Linear)
{
	vec3 Clamped = clamp(Linear, 0.0, 1.0);
	return mix(Clamped * 12.92, 1.055 * pow(Clamped, vec3(1.0 / 2.4)) - 0.055, step(vec3(0.0031308), Clamped));
}
void main()
{
	ivec2 Pixel = ivec2(gl_GlobalInvocationID.xy);
	ivec2 Size = imageSize(OutColor);
	if (Pixel.x >= Size.x || Pixel.y >= Size.y)
	{
		return;
	}
	bool bInside = all(greaterThanEqual(Pixel, ViewRect.xy)) && all(lessThan(Pixel, ViewRect.zw));
	vec4 Color = bInside ? texelFetch(SceneColor, Pixel, 0) : vec4(0.0, 0.0, 0.0, 1.0);
	imageStore(OutColor, Pixel, vec4(LinearToSrgb(Color.rgb), 1.0));
}
)GLSL";

	// One vertex array over the triangles, drawn while the object lives.
	class FTriangleUpload
	{
	public:
		explicit FTriangleUpload(const std::vector<FBasePassVertex>& Vertices)
			: Count(static_cast<GLsizei>(Vertices.size()))
		{
			glCreateBuffers(1, &Buffer);
			// GL rejects a buffer of size zero, so an empty list still allocates room for one
			// vertex, with no data. Draw skips it because Count is 0.
			glNamedBufferStorage(Buffer, static_cast<GLsizeiptr>(std::max<size_t>(Vertices.size(), 1) * sizeof(FBasePassVertex)),
				Vertices.empty() ? nullptr : Vertices.data(), 0);
			glCreateVertexArrays(1, &VertexArray);
			glVertexArrayVertexBuffer(VertexArray, 0, Buffer, 0, sizeof(FBasePassVertex));
			// Component counts for shader locations 0 to 5, 15 floats in all. The two arrays run
			// in parallel and follow the shader's order, with Selection at 3 and UV at 4. A new
			// vertex field needs an entry in both, a higher loop bound and an input in the vertex
			// shader.
			const GLint Sizes[6] = {3, 3, 4, 2, 2, 1};
			const GLuint Offsets[6] = {offsetof(FBasePassVertex, Position), offsetof(FBasePassVertex, Normal),
				offsetof(FBasePassVertex, Color), offsetof(FBasePassVertex, Selection), offsetof(FBasePassVertex, UV),
				offsetof(FBasePassVertex, Hatching)};
			for (GLuint Attribute = 0; Attribute < 6; ++Attribute)
			{
				glEnableVertexArrayAttrib(VertexArray, Attribute);
				glVertexArrayAttribFormat(VertexArray, Attribute, Sizes[Attribute], GL_FLOAT, GL_FALSE, Offsets[Attribute]);
				glVertexArrayAttribBinding(VertexArray, Attribute, 0);
			}
		}
		// Uploads are used as temporaries that end right after their draw. GL keeps the storage
		// until commands already issued have finished with it.
		~FTriangleUpload()
		{
			glDeleteVertexArrays(1, &VertexArray);
			glDeleteBuffers(1, &Buffer);
		}
		void Draw() const
		{
			if (Count > 0)
			{
				glBindVertexArray(VertexArray);
				glDrawArrays(GL_TRIANGLES, 0, Count);
				glBindVertexArray(0);
			}
		}

	private:
		GLuint Buffer = 0;
		GLuint VertexArray = 0;
		GLsizei Count = 0;
	};

	// The viewport limits what triangles cover but not the clears, which is why the passes can
	// clear the whole target and then draw into ViewRect alone.
	void SetViewport(const FIntRect& ViewRect)
	{
		glViewport(ViewRect.Min.X, ViewRect.Min.Y, ViewRect.Width(), ViewRect.Height());
		glDepthRangef(0.0f, 1.0f);
	}

	// The outlined silhouettes into a mask of their own, then the band around them into scene colour.
	void AddOutlinePass(FRDGBuilder& GraphBuilder, std::shared_ptr<const FSceneMeshDraws> Draws, const FMatrix& ViewProjection,
		const FIntRect& ViewRect, const FSceneTextureUniformParameters& SceneTextures)
	{
		FShaderProgramCache& Programs = GraphBuilder.GetDevice().GetProgramCache();
		// The draws are captured as a shared pointer by value, so they stay alive until the pass
		// has run. The program cache is captured by reference and must outlive the pass.
		GraphBuilder.AddRasterPass("Outline", [&Programs, Draws, ViewProjection, ViewRect, SceneTextures] {
			const FRenderTexture& SceneColor = SceneTextures.SceneColorTexture->GetTexture();
			const FIntPoint Size = SceneTextures.SceneColorTexture->GetSize();
			// Has the same size as scene colour, so the outline shader can fetch mask texels at
			// its own pixel coordinates with no offset or scaling.
			FRenderTexture Mask({Size.X, Size.Y, ERenderFormat::RGBA8, 1});
			{
				// The inner scope ends the mask's target binding before the mask is read as a
				// texture below.
				const GLuint Program = Programs.GetProgram(
					"OutlineMask", {{EShaderStage::Vertex, BasePassVertexShader}, {EShaderStage::Pixel, OutlineMaskPixelShader}});
				FRenderTargetBinding Targets({&Mask}, nullptr);
				const GLfloat None[4] = {0.0f, 0.0f, 0.0f, 0.0f};
				glClearNamedFramebufferfv(Targets.GetHandle(), GL_COLOR, 0, None);
				SetViewport(ViewRect);
				glUseProgram(Program);
				ShaderParameters::SetMatrix(Program, "ViewProjection", ViewProjection);
				SetSection(Program, Draws->Section);
				// Without a depth test the silhouette includes parts hidden behind other surfaces,
				// so the outline shows through them.
				glDisable(GL_DEPTH_TEST);
				glDisable(GL_BLEND);
				FTriangleUpload(Draws->Outlined).Draw();
			}
			const GLuint Program =
				Programs.GetProgram("Outline", {{EShaderStage::Vertex, FullScreenVertexShader}, {EShaderStage::Pixel, OutlinePixelShader}});
			// Scene colour is not cleared here: the outline shader discards every pixel off the
			// band, which keeps the base pass result. The band is searched in a 5 by 5 block, so a
			// pixel two across and two up from a silhouette still counts.
			FRenderTargetBinding Targets({&SceneColor}, nullptr);
			SetViewport(ViewRect);
			glUseProgram(Program);
			const FLinearColor& Color = BasePass::OutlineColor;
			glProgramUniform3f(Program, glGetUniformLocation(Program, "OutlineColor"), Color.R, Color.G, Color.B);
			glBindTextureUnit(0, Mask.GetHandle());
			// The core profile refuses to draw without a vertex array, even though this shader
			// reads no attributes. It builds its corners from gl_VertexID: (-1,-1), (3,-1) and
			// (-1,3), a triangle that covers the whole viewport once clipped.
			GLuint Empty = 0;
			glCreateVertexArrays(1, &Empty);
			glBindVertexArray(Empty);
			glDrawArrays(GL_TRIANGLES, 0, 3);
			glBindVertexArray(0);
			glDeleteVertexArrays(1, &Empty);
			glBindTextureUnit(0, 0);
			glUseProgram(0);
		});
	}
} // namespace

FSceneTextureUniformParameters BasePass::CreateSceneTextures(FRDGBuilder& GraphBuilder, FIntPoint Size, bool bWithSelection)
{
	FSceneTextureUniformParameters Textures;
	// Half-float linear colour, so blending happens before the sRGB curve and values above 1
	// survive until the tonemap pass clamps them.
	Textures.SceneColorTexture = GraphBuilder.CreateTexture({Size.X, Size.Y, ERenderFormat::RGBA16F, 1}, "SceneColor");
	Textures.SceneDepthTexture = GraphBuilder.CreateTexture({Size.X, Size.Y, ERenderFormat::Depth32FStencil8, 1}, "SceneDepth");
	Textures.CustomDepthTexture = GraphBuilder.CreateTexture({Size.X, Size.Y, ERenderFormat::Depth32FStencil8, 1}, "CustomDepth");
	// Without selection the texture reference keeps its default, which AddBasePass tests before it
	// binds or clears that target.
	if (bWithSelection)
	{
		Textures.GBufferSelectionTexture = GraphBuilder.CreateTexture({Size.X, Size.Y, ERenderFormat::RGBA8, 1}, "GBufferSelection");
	}
	return Textures;
}

void BasePass::AddBasePass(FRDGBuilder& GraphBuilder, std::shared_ptr<const FSceneMeshDraws> Draws, const FMatrix& ViewProjection,
	const FIntRect& ViewRect, const FSceneTextureUniformParameters& SceneTextures)
{
	FShaderProgramCache& Programs = GraphBuilder.GetDevice().GetProgramCache();
	GraphBuilder.AddRasterPass("BasePass", [&Programs, Draws, ViewProjection, ViewRect, SceneTextures] {
		const GLuint Program =
			Programs.GetProgram("BasePass", {{EShaderStage::Vertex, BasePassVertexShader}, {EShaderStage::Pixel, BasePassPixelShader}});
		// Null when the scene textures were made without selection; the second colour slot then
		// has no texture.
		const FRenderTexture* Selection =
			SceneTextures.GBufferSelectionTexture ? &SceneTextures.GBufferSelectionTexture->GetTexture() : nullptr;
		// Slot 0 is colour and slot 1 is selection. The shader's output locations and the indices
		// in the clears, blend calls and colour masks below all rely on this order.
		FRenderTargetBinding Targets(
			{&SceneTextures.SceneColorTexture->GetTexture(), Selection}, &SceneTextures.SceneDepthTexture->GetTexture());
		const GLfloat Black[4] = {0.0f, 0.0f, 0.0f, 1.0f};
		// Drawn surfaces write a selection alpha of 1, so the cleared 0 marks pixels that no
		// surface covers.
		const GLfloat None[4] = {0.0f, 0.0f, 0.0f, 0.0f};
		glClearNamedFramebufferfv(Targets.GetHandle(), GL_COLOR, 0, Black);
		if (Selection)
		{
			glClearNamedFramebufferfv(Targets.GetHandle(), GL_COLOR, 1, None);
		}
		// 0 is the far end of reversed depth, so with GL_GEQUAL the first surface at a pixel
		// passes. Clearing to 1 would reject nearly everything.
		glClearNamedFramebufferfi(Targets.GetHandle(), GL_DEPTH_STENCIL, 0, 0.0f, 0);
		SetViewport(ViewRect);
		glUseProgram(Program);
		ShaderParameters::SetMatrix(Program, "ViewProjection", ViewProjection);
		SetSection(Program, Draws->Section);
		// Flat values are taken from the first vertex of each triangle, so that vertex must carry
		// the right Selection and Hatching.
		glProvokingVertex(GL_FIRST_VERTEX_CONVENTION);
		// Both faces are drawn, which lets a cut solid show its inside; the shader lights them
		// alike.
		glDisable(GL_CULL_FACE);
		glEnable(GL_DEPTH_TEST);
		glDepthFunc(GL_GEQUAL);
		glDepthMask(GL_TRUE);
		glDisable(GL_BLEND);
		ShaderParameters::SetUint(Program, "bHasTexture", 0u);
		FTriangleUpload(Draws->Opaque).Draw();
		for (const FTexturedTriangles& Batch : Draws->TexturedOpaque)
		{
			// Created and filled for each batch on every run of the pass. The sRGB format makes
			// sampling return linear values, and GL_BGRA tells GL the byte order of the source,
			// which must hold four bytes for each pixel.
			FRenderTexture Texture({Batch.Texture->Width, Batch.Texture->Height, ERenderFormat::SRGBA8, 1});
			// Rows are read as tightly packed, with no padding between them.
			glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
			glTextureSubImage2D(Texture.GetHandle(), 0, 0, 0, Batch.Texture->Width, Batch.Texture->Height, GL_BGRA, GL_UNSIGNED_BYTE,
				Batch.Texture->Pixels.data());
			glBindTextureUnit(0, Texture.GetHandle());
			ShaderParameters::SetUint(Program, "bHasTexture", 1u);
			FTriangleUpload(Batch.Vertices).Draw();
			glBindTextureUnit(0, 0);
		}
		// The uniform keeps its last value in the program, so without this reset the translucent
		// and foreground draws would sample a texture unit that is now unbound.
		ShaderParameters::SetUint(Program, "bHasTexture", 0u);
		// Translucent surfaces blend over what is behind them and leave depth and ids alone.
		glDepthMask(GL_FALSE);
		glEnablei(GL_BLEND, 0);
		// Colour is mixed by source alpha while the target's alpha is kept: at alpha 0.25 the
		// result is a quarter surface and three quarters background. Since depth is not written,
		// overlapping translucent triangles blend in list order.
		glBlendFuncSeparatei(0, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
		glColorMaski(1, GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
		FTriangleUpload(Draws->Translucent).Draw();
		// Masks, blending and depth writes are global state. They are restored so that the
		// foreground draw can write ids and later passes start from the usual settings.
		glColorMaski(1, GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
		glDisablei(GL_BLEND, 0);
		glDepthMask(GL_TRUE);
		// Materials without depth test lie over everything drawn before them.
		glDisable(GL_DEPTH_TEST);
		// With the depth test off GL writes no depth either, so later triangles in this list cover
		// earlier ones and scene depth keeps what lies beneath. Selection ids are still written.
		FTriangleUpload(Draws->Foreground).Draw();
		glEnable(GL_DEPTH_TEST);
		glUseProgram(0);
	});
	// Decided when the passes are added, not when they run, so the list must be filled by then.
	// The pass is added after the base pass, whose clear would otherwise wipe the outline.
	if (!Draws->Outlined.empty())
	{
		AddOutlinePass(GraphBuilder, Draws, ViewProjection, ViewRect, SceneTextures);
	}
	// Added even when no triangle wants custom depth: the clear then leaves 0, the farthest value,
	// in the whole texture.
	GraphBuilder.AddRasterPass("CustomDepth", [&Programs, Draws, ViewProjection, ViewRect, SceneTextures] {
		const GLuint Program =
			Programs.GetProgram("DepthOnly", {{EShaderStage::Vertex, BasePassVertexShader}, {EShaderStage::Pixel, DepthOnlyPixelShader}});
		FRenderTargetBinding Targets({}, &SceneTextures.CustomDepthTexture->GetTexture());
		glClearNamedFramebufferfi(Targets.GetHandle(), GL_DEPTH_STENCIL, 0, 0.0f, 0);
		SetViewport(ViewRect);
		glUseProgram(Program);
		ShaderParameters::SetMatrix(Program, "ViewProjection", ViewProjection);
		SetSection(Program, Draws->Section);
		glEnable(GL_DEPTH_TEST);
		glDepthFunc(GL_GEQUAL);
		glDepthMask(GL_TRUE);
		FTriangleUpload(Draws->CustomDepth).Draw();
		glUseProgram(0);
		glDisable(GL_DEPTH_TEST);
	});
}

FRDGTextureRef BasePass::AddTonemapPass(FRDGBuilder& GraphBuilder, FRDGTextureRef SceneColor, const FIntRect& ViewRect)
{
	const FIntPoint Size = SceneColor->GetSize();
	FRDGTextureRef Output = GraphBuilder.CreateTexture({Size.X, Size.Y, ERenderFormat::RGBA8, 1}, "Tonemap");
	FShaderProgramCache& Programs = GraphBuilder.GetDevice().GetProgramCache();
	// Rounds up to whole 8 by 8 groups so the last pixels are not missed: a width of 100 gives 13
	// groups, or 104 columns, and the shader skips the extra 4.
	const FComputeGroupCount Groups{(Size.X + 7) / 8, (Size.Y + 7) / 8, 1};
	GraphBuilder.AddComputePass("Tonemap", Groups, [&Programs, SceneColor, Output, ViewRect, Groups] {
		const GLuint Program = Programs.GetProgram("Tonemap", {{EShaderStage::Compute, TonemapComputeShader}});
		glUseProgram(Program);
		// Texture units and image units are numbered separately, so input and output can both use
		// 0. The image format given below must agree with the rgba8 layout in the shader.
		glBindTextureUnit(0, SceneColor->GetHandle());
		glBindImageTexture(0, Output->GetHandle(), 0, GL_FALSE, 0, GL_WRITE_ONLY, GL_RGBA8);
		ShaderParameters::SetRect(Program, "ViewRect", ViewRect);
		glDispatchCompute(Groups.X, Groups.Y, Groups.Z);
		glUseProgram(0);
	});
	return Output;
}
