#pragma once

#include <cstdint>
#include <optional>

namespace kor_crdt
{
// Whether a peer may close a websocket with this status code: 1000-1003, 1007-1011 and
// 3000-4999. A close without any code counts as allowed.
bool is_allowed_close_code(std::uint16_t Code);

// The code the relay answers a peer's close with, when it does not echo the peer's own: a close
// without a body (the body is optional) is answered with 1000, a code the protocol does not allow
// with 1002.
std::optional<std::uint16_t> close_answer(std::uint16_t Code);
}
