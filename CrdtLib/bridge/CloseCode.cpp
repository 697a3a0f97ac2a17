/*
 * Sorts websocket close codes into those a peer may send and those that need an answer other than
 * an echo.
 */
#include "CrdtLib/bridge/CloseCode.h"

#include "CrdtLib/bridge/Beast.h"

namespace kor_crdt
{
namespace
{
namespace websocket = boost::beast::websocket;
}

bool is_allowed_close_code(std::uint16_t Code)
{
	return Code == websocket::close_code::none || (Code >= 1000 && Code <= 1003) || (Code >= 1007 && Code <= 1011)
		|| (Code >= 3000 && Code <= 4999);
}

std::optional<std::uint16_t> close_answer(std::uint16_t Code)
{
	if (Code == websocket::close_code::none)
	{
		return websocket::close_code::normal;
	}
	if (!is_allowed_close_code(Code))
	{
		return websocket::close_code::protocol_error;
	}
	// An allowed code such as 1001 needs no replacement.
	return std::nullopt;
}
}
