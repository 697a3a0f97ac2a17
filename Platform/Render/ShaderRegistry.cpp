/*
 * Holds the process-wide tables of shader types, directory mappings and embedded sources. They sit
 * behind one mutex that each function takes for its whole body, so these functions must not call
 * one another while holding it. LoadSource joins the last two tables: it tries the mapped
 * directory first and then the embedded copy.
 */
#include "Platform/Render/ShaderRegistry.h"

#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

namespace
{
	// The transparent comparer std::less<> lets the maps be searched with a string_view without
	// building a string.
	struct FShaderTables
	{
		std::mutex Mutex;
		std::map<std::string, FGlobalShaderType, std::less<>> Types;
		std::map<std::string, std::string, std::less<>> Directories;
		std::map<std::string, std::string, std::less<>> Embedded;
	};

	// Built at first use, so static initialisers in other source files can register types whatever
	// order they run in.
	FShaderTables& GetTables()
	{
		static FShaderTables Tables;
		return Tables;
	}
} // namespace

void FGlobalShaderRegistry::Register(FGlobalShaderType Type)
{
	FShaderTables& Tables = GetTables();
	std::lock_guard Lock(Tables.Mutex);
	// Copied out first, because the key and the value are both moved into the map and Type still
	// needs its own name.
	std::string Name = Type.Name;
	Tables.Types.insert_or_assign(std::move(Name), std::move(Type));
}

const FGlobalShaderType* FGlobalShaderRegistry::Find(std::string_view Name)
{
	FShaderTables& Tables = GetTables();
	std::lock_guard Lock(Tables.Mutex);
	auto Found = Tables.Types.find(Name);
	// Entries are never removed, so the pointer stays valid.
	return Found == Tables.Types.end() ? nullptr : &Found->second;
}

std::vector<std::string> FGlobalShaderRegistry::GetTypeNames()
{
	FShaderTables& Tables = GetTables();
	std::lock_guard Lock(Tables.Mutex);
	std::vector<std::string> Names;
	for (const auto& [Name, Type] : Tables.Types)
	{
		Names.push_back(Name);
	}
	return Names;
}

void FShaderSourceDirectories::AddShaderSourceDirectoryMapping(std::string VirtualDirectory, std::string RealDirectory)
{
	FShaderTables& Tables = GetTables();
	std::lock_guard Lock(Tables.Mutex);
	Tables.Directories.insert_or_assign(std::move(VirtualDirectory), std::move(RealDirectory));
}

std::optional<std::string> FShaderSourceDirectories::GetMappedDirectory(std::string_view VirtualDirectory)
{
	FShaderTables& Tables = GetTables();
	std::lock_guard Lock(Tables.Mutex);
	auto Found = Tables.Directories.find(VirtualDirectory);
	if (Found == Tables.Directories.end())
	{
		return std::nullopt;
	}
	return Found->second;
}

void FShaderSourceDirectories::AddEmbeddedSource(std::string VirtualPath, std::string Text)
{
	FShaderTables& Tables = GetTables();
	std::lock_guard Lock(Tables.Mutex);
	Tables.Embedded.insert_or_assign(std::move(VirtualPath), std::move(Text));
}

// "/BrackenfoldRender/LineRasterBlend.glsl" splits at the last slash into the mapping
// "/BrackenfoldRender" and the rest "/LineRasterBlend.glsl". The directory must match a mapping
// exactly: one for "/A" does not serve "/A/B/x.glsl".
std::optional<std::string> FShaderSourceDirectories::LoadSource(std::string_view VirtualPath)
{
	FShaderTables& Tables = GetTables();
	std::lock_guard Lock(Tables.Mutex);
	const size_t Slash = VirtualPath.rfind('/');
	if (Slash != std::string_view::npos && Slash > 0)
	{
		auto Directory = Tables.Directories.find(VirtualPath.substr(0, Slash));
		if (Directory != Tables.Directories.end())
		{
			// The rest keeps its leading slash, so real directories are mapped without a trailing
			// one. The file is read anew on each call.
			std::ifstream File(Directory->second + std::string(VirtualPath.substr(Slash)), std::ios::binary);
			if (File)
			{
				std::ostringstream Text;
				Text << File.rdbuf();
				return Text.str();
			}
		}
	}
	auto Found = Tables.Embedded.find(VirtualPath);
	if (Found == Tables.Embedded.end())
	{
		return std::nullopt;
	}
	return Found->second;
}
