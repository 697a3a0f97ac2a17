#pragma once

#include <string>
#include <string_view>

namespace kor_crdt
{
// The room of an upgrade request: the path of its request target with the query cut off,
// byte for byte (no percent-decoding, case folding or dot-segment resolution); an empty
// path is "/". A target in absolute form ("ws://host/a") names the path after its authority.
std::string room_path(std::string_view RequestTarget);
}
