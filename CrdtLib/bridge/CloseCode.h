#pragma once

#include <cstdint>

namespace kor_crdt
{
// Whether a peer may close a websocket with this status code: 1000-1003, 1007-1011 and
// 3000-4999. A close without any code counts as allowed.
bool is_allowed_close_code(std::uint16_t Code);
}
