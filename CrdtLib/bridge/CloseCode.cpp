#include "CrdtLib/bridge/CloseCode.h"

namespace kor_crdt
{
namespace
{
// What the websocket layer reports for a close frame without a code.
constexpr std::uint16_t NoCode = 1005;
}

bool is_allowed_close_code(std::uint16_t Code)
{
	return Code == NoCode || (Code >= 1000 && Code <= 1003) || (Code >= 1007 && Code <= 1011) || (Code >= 3000 && Code <= 4999);
}
}
