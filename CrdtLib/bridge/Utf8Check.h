#pragma once

#include <string_view>

namespace kor_crdt
{
// Text handed in through the C interface must be UTF-8; anything else is the conversion-failure
// stop, which names the offending byte.
void require_utf8(std::string_view Text, std::string_view What);
}
