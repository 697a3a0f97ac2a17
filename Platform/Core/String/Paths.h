// Splitting file paths written with either separator, '/' or '\'.
#pragma once

#include <string>
#include <string_view>

struct FPaths
{
	// Everything after the last separator; the whole path when it has none.
	static std::string GetCleanFilename(std::string_view Path);

	// Everything before the last separator; empty when the path has none.
	static std::string GetPath(std::string_view Path);

	// The clean file name without its extension (the part from its last '.').
	static std::string GetBaseFilename(std::string_view Path);

	// The extension of the clean file name, without the dot unless bIncludeDot; empty when there is none.
	static std::string GetExtension(std::string_view Path, bool bIncludeDot = false);
};
