/*
 * Reads var-ints byte by byte: signed ones from the start, unsigned ones when the inline word
 * reader cannot take them. Both loops end at a byte with bit 7 clear; if the input ends first, or
 * an eleventh byte still has bit 7 set, they record an error and return 0.
 */
#include "CrdtLib/wefta/encoding/Cursor.h"

#include <cstring>

namespace wefta
{
	uint64_t Cursor::read_var_slow(unsigned width)
	{
		if (has_error)
		{
			return 0;
		}
		uint64_t result = 0;
		for (unsigned k = 0; k < 11; ++k)
		{
			if (pos >= length)
			{
				set_error(ReadError::end_of_buffer(1));
				return 0;
			}
			const uint8_t byte = bytes[pos++];
			if (k == 10 && (byte & 0x80))
			{
				set_error(ReadError::invalid_var_int());
				return 0;
			}
			const unsigned shift = (7 * k) % width;
			uint64_t part = static_cast<uint64_t>(byte & 0x7F) << shift;
			if (width == 32)
			{
				part &= 0xFFFFFFFFull;
			}
			result |= part;
			if (!(byte & 0x80))
			{
				return result;
			}
		}
		return result;
	}

	int64_t Cursor::read_var_i64()
	{
		if (has_error)
		{
			return 0;
		}
		if (pos >= length)
		{
			set_error(ReadError::end_of_buffer(1));
			return 0;
		}
		const uint8_t first = bytes[pos++];
		const bool negative = (first & 0x40) != 0;
		uint64_t magnitude = first & 0x3F;
		if (first & 0x80)
		{
			for (unsigned k = 1;; ++k)
			{
				if (pos >= length)
				{
					set_error(ReadError::end_of_buffer(1));
					return 0;
				}
				const uint8_t byte = bytes[pos++];
				if (k == 10 && (byte & 0x80))
				{
					set_error(ReadError::invalid_var_int());
					return 0;
				}
				// The first byte holds only six value bits, so the second starts at bit 6: 0xA4
				// 0x01 gives 36 | (1 << 6) = 100.
				magnitude |= static_cast<uint64_t>(byte & 0x7F) << ((7 * k - 1) % 64);
				if (!(byte & 0x80))
				{
					break;
				}
			}
		}
		return negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
	}
}
