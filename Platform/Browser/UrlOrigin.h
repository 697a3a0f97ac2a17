// The origin of a URL as the browser reports it for a document: scheme, "://", host and a port
// other than the scheme's default, scheme and host in lower case. Empty for a URL without a host
// ("about:blank", "data:", a bare path), which no page origin ever equals.
#pragma once

#include <string>
#include <string_view>

class FUrlOrigin
{
public:
	static std::string Of(std::string_view Url);
};
