/*
 * Walks the text one UTF-8 sequence at a time and stops fatally at the first invalid one.
 */
#include "CrdtLib/bridge/Utf8Check.h"

#include "CrdtLib/bridge/Fatal.h"
#include "CrdtLib/wefta/Utf8.h"

#include <string>

namespace kor_crdt
{
void require_utf8(std::string_view Text, std::string_view What)
{
	for (std::size_t Position = 0; Position < Text.size();)
	{
		const std::size_t Length = wefta::utf8::valid_sequence_length(Text, Position);
		// In "ab" followed by the byte 0xFF, the reported position is 2.
		if (Length == 0)
		{
			fatal(std::string("kor_crdt - ").append(What).append(" is not valid UTF-8: invalid utf-8 sequence at byte ") +
				std::to_string(Position));
		}
		Position += Length;
	}
}
}
