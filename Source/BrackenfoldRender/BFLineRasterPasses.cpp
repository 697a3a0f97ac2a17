// The line raster passes: cull, clip and project into line jobs on the GPU, one indirect
// instanced draw of every job into the line layer, then its resolve and blend over the scene.
#include "Source/BrackenfoldRender/BFLineRenderSceneViewExtension.h"

#include "Platform/Framework/Engine/SceneView.h"
#include "Platform/Render/RenderDevice.h"
#include "Platform/Render/RenderTargetBinding.h"
#include "Source/BrackenfoldRender/BFLineRasterUploads.h"
#include "Source/BrackenfoldRender/BFLineRenderShaders.h"
#include "Platform/Render/ShaderParameters.h"

#include <memory>
#include <string>

namespace
{
	// The bindings the line shaders declare.
	enum ELineBinding : GLuint
	{
		// Binding numbers are shared by several programs. The world pass fills all three inputs
		// (0, 3 and 4), the screen pass only the first two, while the arguments, the line id
		// counter and the jobs keep the same slot in every pass that binds them. A change here has
		// to be matched in the shaders.
		FirstInputBinding = 0,
		LineRasterArgsBinding = 1,
		MaxLineIdBinding = 2,
		SecondInputBinding = 3,
		ThirdInputBinding = 4,
		LineJobsBinding = 5,
	};

	// The size of one job as the GPU lays it out. No C++ struct here mirrors it, so the number
	// must be kept in step with the shaders by hand.
	constexpr uint32 LineJobBytes = 128;

	std::string WithLineCount(const char* Name, int32 Lines)
	{
		return std::string(Name) + " (" + std::to_string(Lines) + " lines)";
	}

	void BindStorage(GLuint Binding, const FRDGBuffer* Buffer)
	{
		glBindBufferBase(GL_SHADER_STORAGE_BUFFER, Binding, Buffer->GetHandle());
	}

	// The element type sets the stride, so its memory layout has to match what the shader reads
	// from the buffer.
	template <typename TElement>
	FRDGBufferRef Upload(FRDGBuilder& GraphBuilder, const std::vector<TElement>& Elements, const char* Name)
	{
		return GraphBuilder.CreateBuffer(sizeof(TElement), static_cast<uint32>(Elements.size()), Name, Elements.data());
	}

	// Sets the view uniforms on the given program directly. The view origin travels apart from the
	// rotation matrix, as three floats, so the shader has to apply both.
	void SetViewParameters(GLuint Program, const FSceneView& View, const FIntRect& ViewRect)
	{
		ShaderParameters::SetMatrix(Program, "ViewRotation", View.ProjectionData.ViewRotationMatrix);
		ShaderParameters::SetMatrix(Program, "Projection", View.ProjectionData.ProjectionMatrix);
		const FVector& Origin = View.ProjectionData.ViewOrigin;
		glProgramUniform3f(Program, glGetUniformLocation(Program, "ViewOrigin"), static_cast<float>(Origin.X), static_cast<float>(Origin.Y),
			static_cast<float>(Origin.Z));
		ShaderParameters::SetRect(Program, "ViewRect", ViewRect);
	}

	// The two triangles of a line quad, indices 0, 1, 3, 0, 3, 2, bound to a vertex array without
	// attributes.
	class FQuadIndexBinding
	{
	public:
		// Leaves the vertex array bound, so the object must stay alive until the draw has been
		// issued. The four corners 0 to 3 form two triangles that share the edge 0-3.
		FQuadIndexBinding()
		{
			const uint32 Indices[6] = {0, 1, 3, 0, 3, 2};
			glCreateBuffers(1, &IndexBuffer);
			glNamedBufferStorage(IndexBuffer, sizeof(Indices), Indices, 0);
			glCreateVertexArrays(1, &VertexArray);
			glVertexArrayElementBuffer(VertexArray, IndexBuffer);
			glBindVertexArray(VertexArray);
		}
		~FQuadIndexBinding()
		{
			// Unbinds first, so that no vertex array of this object remains current once it is
			// deleted.
			glBindVertexArray(0);
			glDeleteVertexArrays(1, &VertexArray);
			glDeleteBuffers(1, &IndexBuffer);
		}

	private:
		GLuint IndexBuffer = 0;
		GLuint VertexArray = 0;
	};
} // namespace

// Data flows through buffers on the GPU: the init pass prepares the draw arguments and the line id
// counter, the cull passes turn input lines into jobs in one shared buffer, the indirect draw
// renders those jobs into a separate line layer, and the blend pass combines that layer with the
// scene colour in a new texture. The passes are added in that order because each uses what the
// earlier ones wrote.
FScreenPassTexture FBFLineRenderSceneViewExtension::AddLineRasterPasses(
	FRDGBuilder& GraphBuilder, const FSceneView& View, const FBFLineRasterInputs& Inputs, uint8 SampleCount, uint8 ResolveFilterWidth)
{
	const FRenderDevice& Device = GraphBuilder.GetDevice();
	FShaderProgramCache& Programs = Device.GetProgramCache();
	const int32 Samples = ResolveSampleCount(SampleCount, Device.GetMaxTargetSamples());
	const int32 Ortho = View.IsOrthographic() ? 1 : 0;
	const FIntRect ViewRect = Inputs.SceneColor.ViewRect;
	const FRDGTextureRef SceneColor = Inputs.SceneColor.Texture;
	const FRDGTextureRef SceneDepth = Inputs.SceneDepth.Texture;
	const int32 WorldLineCount = static_cast<int32>(Inputs.WorldLines.size());
	const int32 ScreenLineCount = static_cast<int32>(Inputs.ScreenLines.size());
	// The pass body captures this copy, so it does not depend on how long the caller's view lives.
	const FSceneView ViewCopy = View;

	FRenderTextureDesc FinalDesc = SceneColor->GetDesc();
	// The blend pass writes the result as a single-sample image, whatever sample count the line
	// layer uses.
	FinalDesc.Samples = 1;
	const FRDGTextureRef FinalBlend = GraphBuilder.CreateTexture(FinalDesc, "FinalBlend");
	// Has room for one job per input line, world and screen together, since both cull passes fill
	// the same buffer. 100 world lines and 20 screen lines give 120 jobs, or 15360 bytes.
	const FRDGBufferRef LineJobs = GraphBuilder.CreateBuffer(LineJobBytes, static_cast<uint32>(WorldLineCount + ScreenLineCount), "LineJobsBuffer");
	// The five words are the command that glDrawElementsIndirect reads: index count, instance
	// count, first index, base vertex and base instance.
	const FRDGBufferRef LineRasterArgs = GraphBuilder.CreateBuffer(sizeof(uint32), 5, "LineRasterArgs");
	const FRDGBufferRef MaxLineId = GraphBuilder.CreateBuffer(sizeof(uint32), 1, "MaxLineId");

	// Has to come before the cull passes, which work on the same two buffers. One group is enough
	// because the size of both is fixed and does not grow with the number of lines.
	GraphBuilder.AddComputePass("InitCullClipProjectCS", {1, 1, 1}, [&Programs, Ortho, LineRasterArgs, MaxLineId] {
		const GLuint Program = Programs.GetComputeProgram(BFLineRenderShaders::InitCullClipProject, Ortho);
		glUseProgram(Program);
		BindStorage(LineRasterArgsBinding, LineRasterArgs);
		BindStorage(MaxLineIdBinding, MaxLineId);
		glDispatchCompute(1, 1, 1);
	}, {BFLineRenderShaders::InitCullClipProject, Ortho});

	const FBFLineUploadArrays Uploads = BuildLineUploads(Inputs.WorldLines, Inputs.ScreenLines);
	const FRDGBufferRef WorldStarts = Upload(GraphBuilder, Uploads.WorldStartPositionsAndIds, "InWorldSpaceLineStartPositionsAndIds");
	const FRDGBufferRef WorldEnds = Upload(GraphBuilder, Uploads.WorldEndPositionsAndColor, "InWorldSpaceLineEndPositionsAndColor");
	const FRDGBufferRef WorldProperties = Upload(GraphBuilder, Uploads.WorldProperties, "InWorldSpaceLineProperties");
	// The device limit goes into the calculation because a dispatch may not exceed the allowed
	// group count on any axis.
	const FComputeGroupCount WorldGroups = ComputeCullGroupCount(WorldLineCount, Device.GetLimits().MaxComputeWorkGroupCount);
	GraphBuilder.AddComputePass(WithLineCount("WorldCullClipProjectCS", WorldLineCount), WorldGroups,
		[&Programs, Ortho, ViewCopy, ViewRect, WorldLineCount, WorldGroups, WorldStarts, WorldEnds, WorldProperties, LineJobs, LineRasterArgs, MaxLineId] {
			const GLuint Program = Programs.GetComputeProgram(BFLineRenderShaders::WorldCullClipProject, Ortho);
			glUseProgram(Program);
			SetViewParameters(Program, ViewCopy, ViewRect);
			// The shader needs the exact count because a dispatch runs whole groups and can start
			// more invocations than there are lines.
			ShaderParameters::SetUint(Program, "InWorldSpaceLinesNum", static_cast<uint32>(WorldLineCount));
			BindStorage(FirstInputBinding, WorldStarts);
			BindStorage(SecondInputBinding, WorldEnds);
			BindStorage(ThirdInputBinding, WorldProperties);
			BindStorage(LineJobsBinding, LineJobs);
			BindStorage(LineRasterArgsBinding, LineRasterArgs);
			BindStorage(MaxLineIdBinding, MaxLineId);
			glDispatchCompute(WorldGroups.X, WorldGroups.Y, WorldGroups.Z);
		},
		{BFLineRenderShaders::WorldCullClipProject, Ortho});

	// Only the screen pass is optional; the world pass above is added for a count of zero too.
	// Without screen lines, neither their buffers nor their pass is created.
	if (ScreenLineCount > 0)
	{
		const FRDGBufferRef ScreenPositions = Upload(GraphBuilder, Uploads.ScreenPositions, "InScreenSpaceLinePositions");
		const FRDGBufferRef ScreenWords = Upload(GraphBuilder, Uploads.ScreenIdAndColorAndProperties, "InScreenSpaceIdAndColorAndProperties");
		const FComputeGroupCount ScreenGroups = ComputeCullGroupCount(ScreenLineCount, Device.GetLimits().MaxComputeWorkGroupCount);
		GraphBuilder.AddComputePass(WithLineCount("ScreenCullClipCS", ScreenLineCount), ScreenGroups,
			[&Programs, Ortho, ViewRect, ScreenLineCount, ScreenGroups, ScreenPositions, ScreenWords, LineJobs, LineRasterArgs, MaxLineId] {
				const GLuint Program = Programs.GetComputeProgram(BFLineRenderShaders::ScreenCullClip, Ortho);
				glUseProgram(Program);
				// These lines are already in screen space, so the view rectangle is enough and no
				// matrices are set.
				ShaderParameters::SetRect(Program, "ViewRect", ViewRect);
				ShaderParameters::SetUint(Program, "InScreenSpaceLinesNum", static_cast<uint32>(ScreenLineCount));
				BindStorage(FirstInputBinding, ScreenPositions);
				BindStorage(SecondInputBinding, ScreenWords);
				BindStorage(LineJobsBinding, LineJobs);
				BindStorage(LineRasterArgsBinding, LineRasterArgs);
				BindStorage(MaxLineIdBinding, MaxLineId);
				glDispatchCompute(ScreenGroups.X, ScreenGroups.Y, ScreenGroups.Z);
			},
			{BFLineRenderShaders::ScreenCullClip, Ortho});
	}

	const FIntPoint Size = SceneColor->GetSize();
	// The layer has the size of the whole scene colour, not just of the view rectangle, so pixel
	// coordinates mean the same in both. Colour and depth share one sample count, which a
	// framebuffer needs to be complete.
	const FRDGTextureRef LineColor = GraphBuilder.CreateTexture({Size.X, Size.Y, FinalDesc.Format, Samples}, "LineColorRenderTarget");
	const FRDGTextureRef LineDepth = GraphBuilder.CreateTexture({Size.X, Size.Y, ERenderFormat::Depth32FStencil8, Samples}, "LineZOrderDepth");
	const FRDGTextureRef Selection = Inputs.SelectionGBuffer;
	GraphBuilder.AddRasterPass("DrawLinesInstancedIndirect", [&Programs, Ortho, ViewRect, LineColor, LineDepth, SceneDepth, Selection, LineJobs, LineRasterArgs, MaxLineId] {
		const GLuint Program = Programs.GetGraphicsProgram(BFLineRenderShaders::DrawLineTrianglesVS, BFLineRenderShaders::DrawLineTrianglesPS, Ortho);
		FRenderTargetBinding Targets({&LineColor->GetTexture()}, &LineDepth->GetTexture());
		const GLfloat Transparent[4] = {0.0f, 0.0f, 0.0f, 0.0f};
		// Zero alpha marks pixels that no line touches, so that they add nothing over the scene.
		glClearNamedFramebufferfv(Targets.GetHandle(), GL_COLOR, 0, Transparent);
		// Depth starts at 0, the farthest value under the greater-or-equal test set below.
		// Clearing to 1 would reject nearly every line.
		glClearNamedFramebufferfi(Targets.GetHandle(), GL_DEPTH_STENCIL, 0, 0.0f, 0);
		glViewport(ViewRect.Min.X, ViewRect.Min.Y, ViewRect.Width(), ViewRect.Height());
		glDepthRangef(0.0f, 1.0f);
		glUseProgram(Program);
		ShaderParameters::SetRect(Program, "ViewRect", ViewRect);
		// Tells the shader whether unit 1 holds a selection texture, since unit 1 is bound to 0
		// when there is none.
		ShaderParameters::SetUint(Program, "bHasSelectionTexture", Selection ? 1u : 0u);
		BindStorage(LineJobsBinding, LineJobs);
		BindStorage(MaxLineIdBinding, MaxLineId);
		// The depth attachment belongs to the lines alone, so the depth test only orders lines
		// among themselves. The scene's depth comes in as a texture for the shader to read.
		glBindTextureUnit(0, SceneDepth ? SceneDepth->GetHandle() : 0);
		glBindTextureUnit(1, Selection ? Selection->GetHandle() : 0);
		// Premultiplied "over": an opaque line's pixels are its colour.
		glEnablei(GL_BLEND, 0);
		// Colour is expected to be multiplied by alpha already. A source of red 0.5 with alpha 0.5
		// over red 0.4 with alpha 0.4 gives 0.5 + 0.4 * 0.5 = 0.7 for both.
		glBlendFuncSeparatei(0, GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
		glColorMaski(0, GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
		// OpenGL state persists between passes, so what the draw relies on is set here explicitly.
		// With culling off, a quad is drawn whichever way its corners wind on screen.
		glDisable(GL_CULL_FACE);
		glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
		glEnable(GL_DEPTH_TEST);
		// Larger depth wins, and on a tie the later fragment is drawn over the earlier. After 0.7
		// has been written, 0.5 is rejected and another 0.7 passes.
		glDepthFunc(GL_GEQUAL);
		glDepthMask(GL_TRUE);
		glDisable(GL_STENCIL_TEST);
		if (LineColor->GetDesc().Samples > 1)
		{
			glEnable(GL_MULTISAMPLE);
		}
		// Created after the other state and kept until the end of the pass body, because the
		// indexed draw takes its indices from the bound vertex array.
		FQuadIndexBinding QuadIndices;
		glBindBuffer(GL_DRAW_INDIRECT_BUFFER, LineRasterArgs->GetHandle());
		// With an indirect buffer bound, the null pointer is a byte offset of 0 into it. The
		// number of instances is read on the GPU, so the CPU does not need to know how many lines
		// survived culling.
		glDrawElementsIndirect(GL_TRIANGLES, GL_UNSIGNED_INT, nullptr);
		glBindBuffer(GL_DRAW_INDIRECT_BUFFER, 0);
		// Blending and the depth test are switched off again so that they do not leak into later
		// passes.
		glDisablei(GL_BLEND, 0);
		glDisable(GL_DEPTH_TEST);
		glUseProgram(0);
	});

	// Blocks of 8 by 8 pixels, rounded up: a width of 1000 gives 125 groups and 1001 gives 126.
	const FComputeGroupCount BlendGroups{(ViewRect.Width() + 7) / 8, (ViewRect.Height() + 7) / 8, 1};
	const bool bResolve = Samples > 1;
	// A multisampled layer needs the shader that also resolves it, with a permutation chosen from
	// the projection, sample count and filter width. With one sample the plain blend is used and
	// the filter width has no effect.
	const char* BlendShader = bResolve ? BFLineRenderShaders::LineRasterResolveMSAABlend : BFLineRenderShaders::LineRasterBlend;
	const int32 BlendPermutation = bResolve ? GetResolveBlendPermutation(Ortho != 0, Samples, ResolveFilterWidth) : Ortho;
	GraphBuilder.AddComputePass("LineRasterBlend", BlendGroups, [&Programs, BlendShader, BlendPermutation, ViewRect, BlendGroups, LineColor, SceneColor, FinalBlend] {
		const GLuint Program = Programs.GetComputeProgram(BlendShader, BlendPermutation);
		glUseProgram(Program);
		ShaderParameters::SetRect(Program, "ViewRect", ViewRect);
		glBindTextureUnit(0, LineColor->GetHandle());
		glBindTextureUnit(1, SceneColor->GetHandle());
		// The scene colour is read as a texture and the result goes to another image, so no pixel
		// is read after being overwritten.
		glBindImageTexture(0, FinalBlend->GetHandle(), 0, GL_FALSE, 0, GL_WRITE_ONLY, GL_RGBA8);
		glDispatchCompute(BlendGroups.X, BlendGroups.Y, BlendGroups.Z);
		glUseProgram(0);
	}, {BlendShader, BlendPermutation});
	// Carries the input's view rectangle on, since the result covers the same area of a texture of
	// the same size.
	return FScreenPassTexture{FinalBlend, ViewRect};
}
