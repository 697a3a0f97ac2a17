// The growable output buffer every byte form of the engine is written into.
#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

namespace wefta
{
	class ByteBuffer
	{
	public:
		ByteBuffer() = default;
		explicit ByteBuffer(size_t capacity) { bytes.reserve(capacity); }

		void write_u8(uint8_t byte) { bytes.push_back(byte); }

		void write_bytes(std::span<const uint8_t> data) { bytes.insert(bytes.end(), data.begin(), data.end()); }
		void write_bytes(std::string_view data)
		{
			const uint8_t* p = reinterpret_cast<const uint8_t*>(data.data());
			bytes.insert(bytes.end(), p, p + data.size());
		}

		// Unsigned var-int: 7 bits a byte, lowest group first, bit 7 set on every byte but the last.
		void write_var_uint(uint64_t value)
		{
			while (value >= 0x80)
			{
				bytes.push_back(static_cast<uint8_t>(value | 0x80));
				value >>= 7;
			}
			bytes.push_back(static_cast<uint8_t>(value));
		}

		// Signed var-int: sign and magnitude, the sign in bit 6 of the first byte.
		void write_var_int(int64_t value)
		{
			const bool negative = value < 0;
			uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
			write_var_int_parts(negative, magnitude);
		}

		void write_var_int_parts(bool negative, uint64_t magnitude)
		{
			uint8_t scratch[11];
			size_t n = 0;
			scratch[n++] = static_cast<uint8_t>((magnitude > 63 ? 0x80 : 0) | (negative ? 0x40 : 0) | (magnitude & 0x3F));
			magnitude >>= 6;
			while (magnitude > 0)
			{
				scratch[n++] = static_cast<uint8_t>((magnitude > 127 ? 0x80 : 0) | (magnitude & 0x7F));
				magnitude >>= 7;
			}
			bytes.insert(bytes.end(), scratch, scratch + n);
		}

		void write_buf(std::span<const uint8_t> data)
		{
			write_var_uint(data.size());
			write_bytes(data);
		}

		void write_string(std::string_view text)
		{
			write_var_uint(text.size());
			write_bytes(text);
		}

		size_t size() const { return bytes.size(); }
		bool empty() const { return bytes.empty(); }
		const uint8_t* data() const { return bytes.data(); }
		std::span<const uint8_t> span() const { return bytes; }
		std::vector<uint8_t> take() { return std::move(bytes); }
		void clear() { bytes.clear(); }

		std::vector<uint8_t> bytes;
	};
}
