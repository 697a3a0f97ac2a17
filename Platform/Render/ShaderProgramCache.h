// FShaderProgramCache: the linked GLSL 4.50 programs of one device, compiled at first use and kept
// for the life of the process, so every frame and every test after the first reuses them. A
// program that fails to compile reports its log once on stderr and stays 0. Render thread only.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Render/GLApi.h"
#include "Platform/Render/ShaderRegistry.h"

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class FShaderProgramCache
{
public:
	using FStageSource = std::pair<EShaderStage, std::string>;

	~FShaderProgramCache() = default;

	// A program of the given stages under a key of the caller's choosing.
	GLuint GetProgram(const std::string& Key, const std::vector<FStageSource>& Sources);
	// A registered compute shader type in one permutation.
	GLuint GetComputeProgram(std::string_view TypeName, int32 Permutation);
	// A registered vertex and pixel shader type pair in one permutation (the same for both).
	GLuint GetGraphicsProgram(std::string_view VertexTypeName, std::string_view PixelTypeName, int32 Permutation);

	// The full source a registered type compiles in one permutation, its '#include "path"' lines
	// replaced by those sources; empty when the type, its file or an included file is missing or
	// the permutation is out of range.
	static std::string BuildTypeSource(const FGlobalShaderType& Type, int32 Permutation);

private:
	std::map<std::string, GLuint> Programs;
};
