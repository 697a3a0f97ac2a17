// The read cursor over borrowed bytes. A failed read records the first error and makes every later
// read of the same cursor yield nothing, so decoders check once per logical unit.
#pragma once

#include "CrdtLib/wefta/ReadError.h"

#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

namespace wefta
{
	class Cursor
	{
	public:
		Cursor(const uint8_t* data, size_t size) : bytes(data), length(size) {}
		explicit Cursor(std::span<const uint8_t> data) : bytes(data.data()), length(data.size()) {}

		bool failed() const { return has_error; }
		const ReadError& error() const { return first_error; }
		void set_error(ReadError error)
		{
			if (!has_error)
			{
				has_error = true;
				first_error = std::move(error);
			}
		}

		size_t position() const { return pos; }
		size_t remaining() const { return has_error ? 0 : length - pos; }
		bool at_end() const { return has_error || pos >= length; }

		uint8_t read_u8()
		{
			if (has_error || pos >= length)
			{
				set_error(ReadError::end_of_buffer(1));
				return 0;
			}
			return bytes[pos++];
		}

		// The next n bytes; EndOfBuffer(n) with the position unchanged when fewer remain.
		std::span<const uint8_t> read_exact(uint64_t n)
		{
			if (has_error)
			{
				return {};
			}
			if (n > length - pos)
			{
				set_error(ReadError::end_of_buffer(n));
				return {};
			}
			std::span<const uint8_t> out(bytes + pos, static_cast<size_t>(n));
			pos += static_cast<size_t>(n);
			return out;
		}

		uint32_t read_var_u32() { return static_cast<uint32_t>(read_var(32)); }
		uint64_t read_var_u64() { return read_var(64); }
		int64_t read_var_i64();

		// A var-int of at most 255 (message tags and codes); above is InvalidVarInt.
		uint8_t read_small_var()
		{
			const uint32_t value = read_var_u32();
			if (value > 255)
			{
				set_error(ReadError::invalid_var_int());
				return 0;
			}
			return static_cast<uint8_t>(value);
		}

		// A var-int length (32-bit reader), then that many bytes.
		std::span<const uint8_t> read_buf()
		{
			const uint32_t n = read_var_u32();
			return read_exact(n);
		}

		std::string_view read_string()
		{
			std::span<const uint8_t> raw = read_buf();
			return std::string_view(reinterpret_cast<const char*>(raw.data()), raw.size());
		}

	private:
		// Decodes a number of at most eight bytes from one word without branching on its length;
		// wider numbers, folding ones and the end of the input take the byte loop.
		uint64_t read_var(unsigned width)
		{
			if (!has_error && length - pos >= 8)
			{
				uint64_t word;
				std::memcpy(&word, bytes + pos, 8);
				const uint64_t stops = ~word & 0x8080808080808080ull;
				if (stops)
				{
					const unsigned count = (static_cast<unsigned>(__builtin_ctzll(stops)) >> 3) + 1;
					if (width == 64 || count <= 5)
					{
						uint64_t x = count == 8 ? word : word & ((1ull << (8 * count)) - 1);
						x = ((x & 0x7F007F007F007F00ull) >> 1) | (x & 0x007F007F007F007Full);
						x = ((x & 0x3FFF00003FFF0000ull) >> 2) | (x & 0x00003FFF00003FFFull);
						x = ((x & 0x0FFFFFFF00000000ull) >> 4) | (x & 0x000000000FFFFFFFull);
						pos += count;
						return width == 32 ? (x & 0xFFFFFFFFull) : x;
					}
				}
			}
			return read_var_slow(width);
		}
		uint64_t read_var_slow(unsigned width);

		const uint8_t* bytes;
		size_t length;
		size_t pos = 0;
		bool has_error = false;
		ReadError first_error;
	};
}
