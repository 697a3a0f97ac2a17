/*
 * Cuts paths purely as text at the last separator, without touching the file system. The extension
 * helpers work on the clean file name, so a dot in a directory name is never taken for an
 * extension.
 */
#include "Platform/Core/String/Paths.h"

namespace
{
std::string_view::size_type LastSeparator(std::string_view Path)
{
	return Path.find_last_of("/\\");
}

std::string_view CleanFilename(std::string_view Path)
{
	const auto Separator = LastSeparator(Path);
	return Separator == std::string_view::npos ? Path : Path.substr(Separator + 1);
}
}

std::string FPaths::GetCleanFilename(std::string_view Path)
{
	return std::string(CleanFilename(Path));
}

std::string FPaths::GetPath(std::string_view Path)
{
	const auto Separator = LastSeparator(Path);
	return Separator == std::string_view::npos ? std::string() : std::string(Path.substr(0, Separator));
}

std::string FPaths::GetBaseFilename(std::string_view Path)
{
	const std::string_view Name = CleanFilename(Path);
	// "archive.tar.gz" gives "archive.tar". Without a dot rfind returns npos and substr keeps the
	// whole name.
	return std::string(Name.substr(0, Name.rfind('.')));
}

std::string FPaths::GetExtension(std::string_view Path, bool bIncludeDot)
{
	const std::string_view Name = CleanFilename(Path);
	const auto Dot = Name.rfind('.');
	if (Dot == std::string_view::npos)
	{
		return std::string();
	}
	return std::string(Name.substr(bIncludeDot ? Dot : Dot + 1));
}
