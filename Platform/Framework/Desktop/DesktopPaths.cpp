#include "Platform/Framework/Desktop/DesktopPaths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace
{
std::string WithTrailingSlash(std::string Path)
{
	if (Path.empty() || Path.back() != '/')
	{
		Path += '/';
	}
	return Path;
}
}

std::string FDesktopPaths::GetUserDocumentsDir()
{
	const char* Home = std::getenv("HOME");
	std::error_code Error;
	if (Home != nullptr && *Home != '\0')
	{
		const std::filesystem::path Documents = std::filesystem::path(Home) / "Documents";
		if (std::filesystem::is_directory(Documents, Error))
		{
			return WithTrailingSlash(Documents.generic_string());
		}
		return WithTrailingSlash(Home);
	}
	return WithTrailingSlash(std::filesystem::current_path(Error).generic_string());
}
