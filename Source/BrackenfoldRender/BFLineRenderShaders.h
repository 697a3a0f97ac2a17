// The render module's global shaders: one row per type (name, source file, entry point, stage,
// permutation count), registered at module start-up. Every type has the orthographic dimension
// (permutation bit 0); the resolve blend adds the sample-count and filter-width dimensions.
#pragma once

#include "Platform/Render/ShaderRegistry.h"

#include <span>

namespace BFLineRenderShaders
{
	inline constexpr const char* InitCullClipProject = "FBFLineRasterJobCullClipProjectInit";
	inline constexpr const char* WorldCullClipProject = "FBFLineRasterJobWorldCullClipProject";
	inline constexpr const char* ScreenCullClip = "FBFLineRasterJobScreenCullClip";
	inline constexpr const char* DrawLineTrianglesVS = "FShaderDrawLineTrianglesVS";
	inline constexpr const char* DrawLineTrianglesPS = "FShaderDrawLineTrianglesPS";
	inline constexpr const char* LineRasterBlend = "FBFLineRasterBlendCS";
	inline constexpr const char* LineRasterResolveMSAABlend = "FBFLineRasterResolveMSAABlendCS";
	inline constexpr const char* HighlightSelection = "FBFHighlightSelectionShader";

	struct FShaderTypeRow
	{
		const char* Name;
		const char* SourceFile;
		const char* EntryPoint;
		EShaderStage Stage;
		int32 PermutationCount;
	};

	std::span<const FShaderTypeRow> GetShaderTypeRows();
	void RegisterShaderTypes();
} // namespace BFLineRenderShaders
