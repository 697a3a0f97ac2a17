#pragma once

#include "CrdtLib/bridge/Result.h"

#include <string>
#include <string_view>

namespace kor_crdt
{
// A plain websocket address: only the "ws" scheme, no TLS, no user information.
struct WsUrl
{
	std::string Host;
	std::string Port;
	// The request target: path and query, "/" when the URL has no path.
	std::string Target;
};

Result<WsUrl> parse_ws_url(std::string_view Url);
}
