#include "Platform/Framework/Desktop/UrlHandler.h"

#include "Platform/Core/String/StringUtils.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace
{
bool HasAllowedScheme(std::string_view Url)
{
	constexpr std::array<std::string_view, 3> AllowedSchemes = {"http://", "https://", "mailto:"};
	return std::any_of(AllowedSchemes.begin(), AllowedSchemes.end(), [&](std::string_view Scheme) { return FStringUtils::StartsWith(Url, Scheme, ESearchCase::IgnoreCase); });
}
}

IUrlHandler& IUrlHandler::GetPlain()
{
	static FPlainUrlHandler Plain;
	return Plain;
}

bool FPlatformUrl::LaunchURL(std::string_view Url, std::string* OutError)
{
	if (!HasAllowedScheme(Url))
	{
		if (OutError != nullptr)
		{
			*OutError = "Refused to open a URL that is no web or mail address: " + std::string(Url);
		}
		return false;
	}
	FUrlHandler::Get().OpenUrl(Url);
	return true;
}

void FPlainUrlHandler::OpenUrl(std::string_view Url)
{
	std::fprintf(stderr, "UrlHandler: open %.*s\n", static_cast<int>(Url.size()), Url.data());
}
