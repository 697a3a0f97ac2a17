// The selection and hover highlights: one compute pass per id over a copy of the scene colour.
#include "Source/BrackenfoldRender/BFLineRenderSceneViewExtension.h"

#include "Platform/Framework/Engine/SceneView.h"
#include "Platform/Render/RenderDevice.h"
#include "Source/BrackenfoldRender/BFLineRenderShaders.h"
#include "Platform/Render/ShaderParameters.h"

#include <algorithm>
#include <string>

// Copies the scene colour into a new texture, then lets each highlighted id modify that copy in
// place, one pass after another. The input texture is only read. With no ids the result is the
// plain copy.
FScreenPassTexture FBFLineRenderSceneViewExtension::AddHighlightSelectionPass(
	FRDGBuilder& GraphBuilder, const FSceneView& View, const FBFHighlightInputs& Inputs)
{
	FShaderProgramCache& Programs = GraphBuilder.GetDevice().GetProgramCache();
	const FRDGTextureRef SceneColor = Inputs.SceneColor.Texture;
	FRenderTextureDesc Desc = SceneColor->GetDesc();
	Desc.Samples = 1;
	const FRDGTextureRef Output = GraphBuilder.CreateTexture(Desc, Inputs.Name.c_str());
	GraphBuilder.AddCopyTexturePass(SceneColor, Output);

	const FIntRect ViewRect = Inputs.SceneColor.ViewRect;
	const int32 Ortho = View.IsOrthographic() ? 1 : 0;
	// Counts blocks of 16 by 16 pixels, rounded up so that a partial block at the right or bottom
	// edge is still covered: 1920x1080 gives 120 by 68 groups.
	const FComputeGroupCount Groups{(ViewRect.Width() + 15) / 16, (ViewRect.Height() + 15) / 16, 1};
	const FRDGTextureRef Selection = Inputs.SelectionGBuffer.Texture;
	const std::string Extent = " " + Inputs.Name + " " + std::to_string(ViewRect.Width()) + "x" + std::to_string(ViewRect.Height()) + " (CS)";
	const auto AddPass = [&](const char* Kind, uint16 Id, const FLinearColor& Outline, const FLinearColor& Highlight, bool bOutline) {
		// The pass body holds its own copies of the id, colours and textures, so it does not refer
		// to the locals of this call. Programs is already a reference, so its capture leads to the
		// device's cache itself.
		GraphBuilder.AddComputePass(std::string("HightlightSelection ") + Kind + Extent, Groups,
			[&Programs, Ortho, Groups, ViewRect, Selection, Output, Id, Outline, Highlight, bOutline] {
				// Without a selection texture there is nothing to compare ids with, so the pass
				// leaves the copy as it is.
				if (!Selection)
				{
					return;
				}
				const GLuint Program = Programs.GetComputeProgram(BFLineRenderShaders::HighlightSelection, Ortho);
				glUseProgram(Program);
				ShaderParameters::SetRect(Program, "ViewRect", ViewRect);
				ShaderParameters::SetColor(Program, "MeshOutlineColor", Outline);
				ShaderParameters::SetColor(Program, "MeshHighlightColor", Highlight);
				ShaderParameters::SetUint(Program, "HighlightedId", Id);
				ShaderParameters::SetUint(Program, "bApplyOutline", bOutline ? 1u : 0u);
				glBindTextureUnit(0, Selection->GetHandle());
				// Bound for reading and writing because the highlight is applied on top of what
				// the image already holds.
				glBindImageTexture(0, Output->GetHandle(), 0, GL_FALSE, 0, GL_READ_WRITE, GL_RGBA8);
				glDispatchCompute(Groups.X, Groups.Y, Groups.Z);
				// The next id's pass reads what this one wrote.
				glMemoryBarrier(GL_SHADER_IMAGE_ACCESS_BARRIER_BIT);
				glUseProgram(0);
			},
			{BFLineRenderShaders::HighlightSelection, Ortho});
	};
	for (const uint16 Id : Inputs.SelectedIds)
	{
		AddPass("Selected", Id, Inputs.SelectedOutlineColor, Inputs.SelectedColor, /*bOutline=*/true);
	}
	for (const uint16 Id : Inputs.HoveredIds)
	{
		// A selected id keeps its selected look while hovered and is not tinted twice. With 3 and
		// 5 selected and 5 and 9 hovered, the passes run for 3, 5 and 9.
		if (std::find(Inputs.SelectedIds.begin(), Inputs.SelectedIds.end(), Id) == Inputs.SelectedIds.end())
		{
			AddPass("Hovered", Id, Inputs.HoveredColor, Inputs.HoveredColor, /*bOutline=*/false);
		}
	}
	return FScreenPassTexture{Output, ViewRect};
}
