// Strict UTF-8 checks, for the places where text must be well-formed (JSON text).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace wefta::utf8
{
	// The length of the well-formed sequence starting at `pos`, or 0 when none starts there.
	inline size_t valid_sequence_length(std::string_view text, size_t pos)
	{
		const unsigned char c0 = static_cast<unsigned char>(text[pos]);
		if (c0 < 0x80)
		{
			return 1;
		}
		size_t length;
		uint32_t cp;
		if (c0 >= 0xC2 && c0 <= 0xDF)
		{
			length = 2;
			cp = c0 & 0x1F;
		}
		else if (c0 >= 0xE0 && c0 <= 0xEF)
		{
			length = 3;
			cp = c0 & 0x0F;
		}
		else if (c0 >= 0xF0 && c0 <= 0xF4)
		{
			length = 4;
			cp = c0 & 0x07;
		}
		else
		{
			return 0;
		}
		if (text.size() - pos < length)
		{
			return 0;
		}
		for (size_t i = 1; i < length; ++i)
		{
			const unsigned char c = static_cast<unsigned char>(text[pos + i]);
			if ((c & 0xC0) != 0x80)
			{
				return 0;
			}
			cp = (cp << 6) | (c & 0x3F);
		}
		if ((length == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) || (length == 4 && (cp < 0x10000 || cp > 0x10FFFF)))
		{
			return 0;
		}
		return length;
	}
}
