/*
 * Keeps the module's shader types in one table and registers each row together with a function
 * that turns a permutation number into preprocessor defines. Callers choose a shader by that
 * number, so the bit layout decoded here must match the one they encode, which for the resolve
 * blend is GetResolveBlendPermutation.
 */
#include "Source/BrackenfoldRender/BFLineRenderShaders.h"

#include <string>

namespace
{
	using BFLineRenderShaders::FShaderTypeRow;

	// Each count must cover all the bits its defines function decodes: 2 for the projection bit
	// alone, 32 for 2 projections, 4 sample indices and 4 filter indices. The two blend types
	// share a source file and entry point and differ only in their defines.
	constexpr FShaderTypeRow ShaderTypeRows[] = {
		{BFLineRenderShaders::InitCullClipProject, "/BrackenfoldRender/LineRasterJobCullClipProject", "InitCullClipProjectCS", EShaderStage::Compute, 2},
		{BFLineRenderShaders::WorldCullClipProject, "/BrackenfoldRender/LineRasterJobCullClipProject", "WorldCullClipProjectCS", EShaderStage::Compute, 2},
		{BFLineRenderShaders::ScreenCullClip, "/BrackenfoldRender/LineRasterJobScreenCullClip", "ScreenCullClipCS", EShaderStage::Compute, 2},
		{BFLineRenderShaders::DrawLineTrianglesVS, "/BrackenfoldRender/LineRasterJobIndirect", "DrawLinesVS", EShaderStage::Vertex, 2},
		{BFLineRenderShaders::DrawLineTrianglesPS, "/BrackenfoldRender/LineRasterJobIndirect", "DrawLinePS", EShaderStage::Pixel, 2},
		{BFLineRenderShaders::LineRasterBlend, "/BrackenfoldRender/LineRasterBlend", "BlendCS", EShaderStage::Compute, 2},
		{BFLineRenderShaders::LineRasterResolveMSAABlend, "/BrackenfoldRender/LineRasterBlend", "BlendCS", EShaderStage::Compute, 32},
		{BFLineRenderShaders::HighlightSelection, "/BrackenfoldRender/HightlightSelection", "HighlightSelectionCS", EShaderStage::Compute, 2},
	};

	std::string OrthographicDefine(int32 Permutation)
	{
		return "#define ORTHOGRAPHIC_PROJECTION " + std::to_string(Permutation & 1) + "\n";
	}

	// Sample index 0..3 is 8, 4, 2 samples (3 is never chosen); filter index 0..3 is width 3..0.
	std::string ResolveDefines(int32 Permutation)
	{
		// Permutation 12 has projection bit 0, sample index 2 and filter index 1, so it means
		// perspective, 2 samples and width 2.
		const int32 SampleIndex = (Permutation >> 1) & 3;
		const int32 FilterIndex = (Permutation >> 3) & 3;
		// The fourth entry gives the unused index a valid count, so all 32 permutations have
		// usable defines.
		const int32 SampleCounts[4] = {8, 4, 2, 8};
		return OrthographicDefine(Permutation) + "#define RESOLVE_MSAA 1\n#define MSAA_SAMPLE_COUNT " + std::to_string(SampleCounts[SampleIndex]) +
			   "\n#define FILTER_WIDTH " + std::to_string(3 - FilterIndex) + "\n";
	}
} // namespace

std::span<const FShaderTypeRow> BFLineRenderShaders::GetShaderTypeRows()
{
	return ShaderTypeRows;
}

void BFLineRenderShaders::RegisterShaderTypes()
{
	for (const FShaderTypeRow& Row : ShaderTypeRows)
	{
		FGlobalShaderType Type;
		Type.Name = Row.Name;
		Type.SourceFile = Row.SourceFile;
		Type.EntryPoint = Row.EntryPoint;
		Type.Stage = Row.Stage;
		Type.PermutationCount = Row.PermutationCount;
		// The conversion to std::string makes this compare the text of the names, not their
		// addresses.
		Type.PermutationDefines = std::string(Row.Name) == LineRasterResolveMSAABlend ? ResolveDefines : OrthographicDefine;
		FGlobalShaderRegistry::Register(std::move(Type));
	}
}
