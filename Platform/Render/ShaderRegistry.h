// The global shader types: each names its source file (a virtual path under a mapped shader
// directory), its entry point, its stage and its permutation count. Types register once, at start-up
// of the module that owns them; the sources are found through the directory mappings, with the
// copies the build embedded as the fallback.
#pragma once

#include "Platform/Core/CoreTypes.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class EShaderStage : uint8
{
	Vertex,
	Pixel,
	Compute,
};

struct FGlobalShaderType
{
	std::string Name;
	// Virtual path without extension, e.g. "/BrackenfoldRender/LineRasterBlend".
	std::string SourceFile;
	std::string EntryPoint;
	EShaderStage Stage = EShaderStage::Compute;
	int32 PermutationCount = 1;
	// The preprocessor lines of one permutation.
	std::function<std::string(int32 Permutation)> PermutationDefines;
};

namespace FGlobalShaderRegistry
{
	// A second type of the same name replaces the first.
	void Register(FGlobalShaderType Type);
	const FGlobalShaderType* Find(std::string_view Name);
	std::vector<std::string> GetTypeNames();
} // namespace FGlobalShaderRegistry

namespace FShaderSourceDirectories
{
	// The shader source extension appended to a type's source file.
	inline constexpr std::string_view SourceExtension = ".glsl";

	void AddShaderSourceDirectoryMapping(std::string VirtualDirectory, std::string RealDirectory);
	std::optional<std::string> GetMappedDirectory(std::string_view VirtualDirectory);
	// A copy of a source that the build embedded, by its virtual path (with extension).
	void AddEmbeddedSource(std::string VirtualPath, std::string Text);
	// The file in the mapped directory when it exists there, else the embedded copy.
	std::optional<std::string> LoadSource(std::string_view VirtualPath);
} // namespace FShaderSourceDirectories
