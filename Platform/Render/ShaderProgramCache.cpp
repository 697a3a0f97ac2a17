/*
 * Assembles GLSL source for registered shader types, compiles and links it, and keeps the programs
 * in a map by key. The lookups by type name form a key and, on a miss, build each stage's source
 * with BuildTypeSource and pass it to GetProgram, which links and stores the result. A failure is
 * stored as 0 like any other result, so later calls with that key neither compile nor report
 * again. The GL calls need the device's context current on the calling thread, and the map has no
 * lock of its own.
 */
#include "Platform/Render/ShaderProgramCache.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string_view>

namespace
{
	GLenum ToGLStage(EShaderStage Stage)
	{
		switch (Stage)
		{
		case EShaderStage::Vertex:
			return GL_VERTEX_SHADER;
		case EShaderStage::Pixel:
			return GL_FRAGMENT_SHADER;
		case EShaderStage::Compute:
			return GL_COMPUTE_SHADER;
		}
		return GL_COMPUTE_SHADER;
	}

	const char* StageDefine(EShaderStage Stage)
	{
		switch (Stage)
		{
		case EShaderStage::Vertex:
			return "#define BF_VERTEX_SHADER 1\n";
		case EShaderStage::Pixel:
			return "#define BF_PIXEL_SHADER 1\n";
		case EShaderStage::Compute:
			return "#define BF_COMPUTE_SHADER 1\n";
		}
		return "";
	}

	// Lines '#include "/Virtual/Path.glsl"' are replaced by that source, a few levels deep.
	std::optional<std::string> ExpandIncludes(const std::string& Body, int32 Depth)
	{
		// The directive has to start at the first column with exactly this spacing; an indented
		// include is copied through as ordinary text.
		constexpr std::string_view Directive = "#include \"";
		std::string Expanded;
		size_t LineStart = 0;
		while (LineStart < Body.size())
		{
			// Without a final newline find gives npos, which min turns into the body's size;
			// LineStart then passes the end and the loop stops.
			const size_t LineEnd = std::min(Body.find('\n', LineStart), Body.size());
			const std::string_view Line(Body.data() + LineStart, LineEnd - LineStart);
			if (Line.starts_with(Directive))
			{
				const size_t Close = Line.find('"', Directive.size());
				// Sources at depths 0 to 3 may include others, and an include met at depth 4
				// fails. This limit also ends a file that includes itself.
				const std::optional<std::string> Included = Depth < 4 && Close != std::string_view::npos
					? FShaderSourceDirectories::LoadSource(Line.substr(Directive.size(), Close - Directive.size()))
					: std::nullopt;
				const std::optional<std::string> Nested = Included ? ExpandIncludes(*Included, Depth + 1) : std::nullopt;
				// One include that can't be resolved fails the whole expansion, up through each
				// level, so no partly expanded source reaches the compiler.
				if (!Nested)
				{
					return std::nullopt;
				}
				Expanded += *Nested;
			}
			else
			{
				Expanded += Line;
			}
			// Included text already ends in a newline, so this one leaves a blank line after it.
			// Line numbers in a compile log therefore shift after an include.
			Expanded += '\n';
			LineStart = LineEnd + 1;
		}
		return Expanded;
	}

	std::string ReadLog(GLuint Object, bool bProgram)
	{
		GLint Length = 0;
		bProgram ? glGetProgramiv(Object, GL_INFO_LOG_LENGTH, &Length) : glGetShaderiv(Object, GL_INFO_LOG_LENGTH, &Length);
		// GL's length counts the terminating null and is 0 when there is no log; at least one byte
		// is kept so the string is printable either way.
		std::string Log(static_cast<size_t>(std::max(Length, 1)), '\0');
		bProgram ? glGetProgramInfoLog(Object, Length, nullptr, Log.data()) : glGetShaderInfoLog(Object, Length, nullptr, Log.data());
		return Log;
	}

	// Returns 0 on failure, after freeing what it created. The key serves only to name the program
	// in the error output.
	GLuint Link(const std::string& Key, const std::vector<FShaderProgramCache::FStageSource>& Sources)
	{
		const GLuint Program = glCreateProgram();
		std::vector<GLuint> Shaders;
		bool bCompiled = true;
		for (const auto& [Stage, Source] : Sources)
		{
			const GLuint Shader = glCreateShader(ToGLStage(Stage));
			const char* Text = Source.c_str();
			glShaderSource(Shader, 1, &Text, nullptr);
			glCompileShader(Shader);
			GLint Status = GL_FALSE;
			glGetShaderiv(Shader, GL_COMPILE_STATUS, &Status);
			if (Status != GL_TRUE)
			{
				std::fprintf(stderr, "shader %s does not compile:\n%s\n", Key.c_str(), ReadLog(Shader, false).c_str());
				// The loop goes on after a failure, so the logs of all broken stages are printed
				// in one run.
				bCompiled = false;
			}
			glAttachShader(Program, Shader);
			Shaders.push_back(Shader);
		}
		GLint Linked = GL_FALSE;
		if (bCompiled)
		{
			glLinkProgram(Program);
			glGetProgramiv(Program, GL_LINK_STATUS, &Linked);
			if (Linked != GL_TRUE)
			{
				std::fprintf(stderr, "shader %s does not link:\n%s\n", Key.c_str(), ReadLog(Program, true).c_str());
			}
		}
		// A deleted shader lives on while it is attached, so it is detached first. The linked
		// program keeps its own executable and no longer needs the shaders.
		for (GLuint Shader : Shaders)
		{
			glDetachShader(Program, Shader);
			glDeleteShader(Shader);
		}
		// Linked is still GL_FALSE when linking was skipped, so compile and link failures both end
		// here.
		if (Linked != GL_TRUE)
		{
			glDeleteProgram(Program);
			return 0;
		}
		return Program;
	}
} // namespace

// A hit is decided by the key alone and Sources is not compared: a caller that changes the source
// must change the key too, or it gets the earlier program.
GLuint FShaderProgramCache::GetProgram(const std::string& Key, const std::vector<FStageSource>& Sources)
{
	auto Found = Programs.find(Key);
	if (Found != Programs.end())
	{
		return Found->second;
	}
	const GLuint Program = Link(Key, Sources);
	Programs.emplace(Key, Program);
	return Program;
}

std::string FShaderProgramCache::BuildTypeSource(const FGlobalShaderType& Type, int32 Permutation)
{
	if (Permutation < 0 || Permutation >= Type.PermutationCount)
	{
		return {};
	}
	const std::optional<std::string> File = FShaderSourceDirectories::LoadSource(Type.SourceFile + std::string(FShaderSourceDirectories::SourceExtension));
	const std::optional<std::string> Body = File ? ExpandIncludes(*File, 0) : std::nullopt;
	if (!Body)
	{
		return {};
	}
	// GLSL wants the version directive ahead of everything but comments and white space, so the
	// defines follow it and the body comes last.
	std::string Source = "#version 450 core\n";
	Source += StageDefine(Type.Stage);
	// For an entry point MainCS this gives ENTRY_MainCS, which the source can test, and the next
	// line renames MainCS to main, the name GLSL starts at.
	Source += "#define ENTRY_" + Type.EntryPoint + " 1\n";
	Source += "#define " + Type.EntryPoint + " main\n";
	// A type without its own defines still learns its permutation: number 2 gets "#define
	// PERMUTATION_ID 2".
	Source += Type.PermutationDefines ? Type.PermutationDefines(Permutation) : "#define PERMUTATION_ID " + std::to_string(Permutation) + "\n";
	// Restarts the numbering, so the lines in a compile log count from the shader's body and not
	// from the defines above it.
	Source += "#line 1\n";
	Source += *Body;
	return Source;
}

GLuint FShaderProgramCache::GetComputeProgram(std::string_view TypeName, int32 Permutation)
{
	// Type "Blur" in permutation 2 has the key "Blur#2".
	const std::string Key = std::string(TypeName) + "#" + std::to_string(Permutation);
	if (auto Found = Programs.find(Key); Found != Programs.end())
	{
		return Found->second;
	}
	const FGlobalShaderType* Type = FGlobalShaderRegistry::Find(TypeName);
	const std::string Source = Type ? BuildTypeSource(*Type, Permutation) : std::string();
	if (Source.empty())
	{
		std::fprintf(stderr, "shader %s has no source\n", Key.c_str());
		// GetProgram is not reached on this path, so the 0 is stored here.
		Programs.emplace(Key, 0);
		return 0;
	}
	return GetProgram(Key, {{EShaderStage::Compute, Source}});
}

GLuint FShaderProgramCache::GetGraphicsProgram(std::string_view VertexTypeName, std::string_view PixelTypeName, int32 Permutation)
{
	// The key joins both names, as in "QuadVS+BlurPS#1", so one vertex type paired with two pixel
	// types makes two programs.
	const std::string Key = std::string(VertexTypeName) + "+" + std::string(PixelTypeName) + "#" + std::to_string(Permutation);
	if (auto Found = Programs.find(Key); Found != Programs.end())
	{
		return Found->second;
	}
	const FGlobalShaderType* Vertex = FGlobalShaderRegistry::Find(VertexTypeName);
	const FGlobalShaderType* Pixel = FGlobalShaderRegistry::Find(PixelTypeName);
	const std::string VertexSource = Vertex ? BuildTypeSource(*Vertex, Permutation) : std::string();
	const std::string PixelSource = Pixel ? BuildTypeSource(*Pixel, Permutation) : std::string();
	// The permutation is checked against each type's own count, so it must be in range for both.
	if (VertexSource.empty() || PixelSource.empty())
	{
		std::fprintf(stderr, "shader %s has no source\n", Key.c_str());
		Programs.emplace(Key, 0);
		return 0;
	}
	return GetProgram(Key, {{EShaderStage::Vertex, VertexSource}, {EShaderStage::Pixel, PixelSource}});
}
