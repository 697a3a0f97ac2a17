/*
 * Cuts a URL into scheme, host and port by text search and joins them in one normal form, so
 * origins can be compared as plain strings.
 */
#include "Platform/Browser/UrlOrigin.h"

#include <cctype>

namespace
{
	std::string Lower(std::string_view Text)
	{
		std::string Out(Text);
		for (char& C : Out)
		{
			C = static_cast<char>(std::tolower(static_cast<unsigned char>(C)));
		}
		return Out;
	}
} // namespace

std::string FUrlOrigin::Of(std::string_view Url)
{
	const size_t SchemeEnd = Url.find("://");
	if (SchemeEnd == std::string_view::npos || SchemeEnd == 0)
	{
		return {};
	}
	const std::string Scheme = Lower(Url.substr(0, SchemeEnd));
	std::string_view Rest = Url.substr(SchemeEnd + 3);
	Rest = Rest.substr(0, Rest.find_first_of("/?#"));
	// User information never belongs to the origin.
	if (const size_t At = Rest.rfind('@'); At != std::string_view::npos)
	{
		Rest = Rest.substr(At + 1);
	}
	const size_t PortStart = Rest.rfind(':');
	// A colon followed by "]" belongs to an IPv6 address: "[::1]" has no port, "[::1]:8080" has
	// 8080.
	const bool bHasPort = PortStart != std::string_view::npos && Rest.find(']', PortStart) == std::string_view::npos;
	std::string Host = Lower(bHasPort ? Rest.substr(0, PortStart) : Rest);
	if (Host.empty())
	{
		return {};
	}
	std::string Port = bHasPort ? std::string(Rest.substr(PortStart + 1)) : std::string();
	if ((Scheme == "http" && Port == "80") || (Scheme == "https" && Port == "443"))
	{
		Port.clear();
	}
	return Scheme + "://" + Host + (Port.empty() ? "" : ":" + Port);
}
