/*
 * Splits a websocket address into host, port and request target, working on views of the input and
 * filling the result only after the host and port checks pass. The first failed check ends the
 * parse with an error text.
 */
#include "CrdtLib/bridge/WsUrl.h"

#include <algorithm>
#include <cctype>

namespace kor_crdt
{
Result<WsUrl> parse_ws_url(std::string_view Url)
{
	const std::size_t SchemeEnd = Url.find("://");
	if (SchemeEnd == std::string_view::npos)
	{
		return wefta::fail(Error{"URL error: relative URL without a base"});
	}
	std::string Scheme(Url.substr(0, SchemeEnd));
	std::transform(Scheme.begin(), Scheme.end(), Scheme.begin(), [](unsigned char C) { return static_cast<char>(std::tolower(C)); });
	if (Scheme != "ws")
	{
		return wefta::fail(Error{"URL error: URL scheme not supported"});
	}
	const std::string_view Rest = Url.substr(SchemeEnd + 3);
	const std::size_t AuthorityEnd = Rest.find_first_of("/?#");
	const std::string_view Authority = Rest.substr(0, AuthorityEnd);
	std::string_view Target = AuthorityEnd == std::string_view::npos ? std::string_view() : Rest.substr(AuthorityEnd);
	// Cuts off a fragment; without a '#', find gives npos and the whole target stays.
	Target = Target.substr(0, Target.find('#'));
	if (Authority.empty() || Authority.find('@') != std::string_view::npos)
	{
		return wefta::fail(Error{"URL error: no host name in the URL"});
	}

	WsUrl Parsed;
	std::string_view Host = Authority;
	std::string_view Port = "80";
	// Brackets keep the colons of an IPv6 address apart from the port's: "[::1]:8080" gives host
	// "::1" and port "8080".
	if (Authority.front() == '[')
	{
		const std::size_t Close = Authority.find(']');
		if (Close == std::string_view::npos)
		{
			return wefta::fail(Error{"URL error: invalid IPv6 address"});
		}
		Host = Authority.substr(1, Close - 1);
		if (Close + 1 < Authority.size())
		{
			if (Authority[Close + 1] != ':')
			{
				return wefta::fail(Error{"URL error: invalid port number"});
			}
			Port = Authority.substr(Close + 2);
		}
	}
	else if (const std::size_t Colon = Authority.rfind(':'); Colon != std::string_view::npos)
	{
		Host = Authority.substr(0, Colon);
		Port = Authority.substr(Colon + 1);
	}
	// The length and digit tests come first, so std::stoul never meets empty, non-numeric or
	// overflowing text; "65536" passes them and fails the range test.
	const bool bPortValid = !Port.empty() && Port.size() <= 5 && std::all_of(Port.begin(), Port.end(), [](char C) { return C >= '0' && C <= '9'; }) &&
		std::stoul(std::string(Port)) <= 65535;
	if (Host.empty() || !bPortValid)
	{
		return wefta::fail(Error{Host.empty() ? "URL error: no host name in the URL" : "URL error: invalid port number"});
	}
	Parsed.Host = Host;
	Parsed.Port = Port;
	// A query directly after the authority gains a slash: "?a=1" becomes "/?a=1".
	Parsed.Target = Target.empty() || Target.front() != '/' ? std::string("/").append(Target) : std::string(Target);
	return Parsed;
}
}
