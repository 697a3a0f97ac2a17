/*
 * Encodes plain values as a tag byte followed by a payload, and decodes them again. write_any and
 * read_any_at recurse through arrays and maps, and their tag numbers must stay in step. Read
 * errors are kept in the Cursor: a reader that fails returns a default Any, so the caller has to
 * check failed() before using the result. write_json and read_json carry the same values as JSON
 * text inside a string instead.
 */
#include "CrdtLib/wefta/encoding/AnyCodec.h"

#include "CrdtLib/wefta/Json.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace wefta::encoding
{
	namespace
	{
		// This is 2^53 - 1; up to this size a double holds integers without gaps, so the trip
		// through int64 is exact.
		constexpr double max_safe_integer = 9007199254740991.0;

		// Writes the low count bytes of bits, highest first; with count 4 the shifts are 24, 16, 8
		// and 0.
		void write_be(ByteBuffer& out, uint64_t bits, int count)
		{
			for (int i = count - 1; i >= 0; --i)
			{
				out.write_u8(static_cast<uint8_t>(bits >> (8 * i)));
			}
		}

		// The inverse of write_be, with the width taken from the span: bytes 01 02 give 0x0102.
		uint64_t read_be(std::span<const uint8_t> bytes)
		{
			uint64_t bits = 0;
			for (uint8_t b : bytes)
			{
				bits = (bits << 8) | b;
			}
			return bits;
		}

		// Picks the first form that keeps the value exact: integer, then float, then double. So
		// 3.0 is written as an integer, 0.5 as a float and 0.1 as a double, since 0.1 changes when
		// narrowed. 2^53 is past the integer limit but still fits a float.
		void write_number(ByteBuffer& out, double x)
		{
			const double t = std::trunc(x);
			if (t >= -max_safe_integer && t == x && t <= max_safe_integer)
			{
				out.write_u8(125);
				out.write_var_int(static_cast<int64_t>(t));
				return;
			}
			// Only values inside float's range (and the infinities) may be narrowed.
			if (std::isinf(x) || (std::isfinite(x) && std::fabs(x) <= 3.4028234663852886e38))
			{
				const float narrow = static_cast<float>(x);
				if (static_cast<double>(narrow) == x)
				{
					out.write_u8(124);
					write_be(out, std::bit_cast<uint32_t>(narrow), 4);
					return;
				}
			}
			// NaN also ends up here, as it fails the comparisons above.
			out.write_u8(123);
			write_be(out, std::bit_cast<uint64_t>(x), 8);
		}

		// Depth counts the arrays and maps around this value. Only those two tags test it, so a
		// scalar directly inside the deepest permitted container is still read.
		Any read_any_at(Cursor& in, int depth)
		{
			const uint8_t tag = in.read_u8();
			if (in.failed())
			{
				return Any();
			}
			switch (tag)
			{
			case 127:
				return Any::undefined();
			case 126:
				return Any::null();
			case 125:
			{
				const int64_t n = in.read_var_i64();
				return in.failed() ? Any() : Any::number(static_cast<double>(n));
			}
			case 124:
			{
				std::span<const uint8_t> raw = in.read_exact(4);
				if (in.failed())
				{
					return Any();
				}
				// The bits are reinterpreted as a float first and then widened, which loses
				// nothing.
				return Any::number(static_cast<double>(std::bit_cast<float>(static_cast<uint32_t>(read_be(raw)))));
			}
			case 123:
			{
				std::span<const uint8_t> raw = in.read_exact(8);
				if (in.failed())
				{
					return Any();
				}
				return Any::number(std::bit_cast<double>(read_be(raw)));
			}
			case 122:
			{
				std::span<const uint8_t> raw = in.read_exact(8);
				if (in.failed())
				{
					return Any();
				}
				return Any::big_int(static_cast<int64_t>(read_be(raw)));
			}
			case 121:
				return Any::boolean(false);
			case 120:
				return Any::boolean(true);
			case 119:
			{
				std::string_view text = in.read_string();
				return in.failed() ? Any() : Any::string(text);
			}
			case 118:
			{
				// The check comes before any element is read, so nested input cannot drive the
				// recursion past the limit.
				if (depth >= max_any_depth)
				{
					in.set_error(ReadError::custom("plain value nested deeper than 127 levels"));
					return Any();
				}
				const uint64_t count = in.read_var_u64();
				std::vector<AnyEntry> entries;
				// Every entry needs at least two bytes, so the input bounds the reservation.
				entries.reserve(static_cast<size_t>(std::min<uint64_t>(count, in.remaining() / 2)));
				// The count comes from the input and may be far larger than the data; testing
				// failed() ends the loop once the bytes run out.
				for (uint64_t i = 0; i < count && !in.failed(); ++i)
				{
					std::string_view key = in.read_string();
					Any value = read_any_at(in, depth + 1);
					if (in.failed())
					{
						break;
					}
					// An entry is added only after both key and value were read, so no half-read
					// pair gets in.
					entries.emplace_back(SharedString(key), std::move(value));
				}
				return in.failed() ? Any() : Any::map(std::move(entries));
			}
			case 117:
			{
				if (depth >= max_any_depth)
				{
					in.set_error(ReadError::custom("plain value nested deeper than 127 levels"));
					return Any();
				}
				const uint64_t count = in.read_var_u64();
				std::vector<Any> values;
				// An element takes at least its tag byte, so the remaining bytes bound the
				// reservation here.
				values.reserve(static_cast<size_t>(std::min<uint64_t>(count, in.remaining())));
				for (uint64_t i = 0; i < count && !in.failed(); ++i)
				{
					Any value = read_any_at(in, depth + 1);
					if (in.failed())
					{
						break;
					}
					values.push_back(std::move(value));
				}
				return in.failed() ? Any() : Any::array(std::move(values));
			}
			case 116:
			{
				std::span<const uint8_t> raw = in.read_buf();
				return in.failed() ? Any() : Any::buffer(raw);
			}
			default:
				// An unknown tag has no known length, so reading cannot skip it and go on.
				in.set_error(ReadError::unexpected_value());
				return Any();
			}
		}
	}

	// Containers write their count before their elements, so the reader knows when to stop: [true,
	// null] becomes 117, the count 2, 120, 126.
	void write_any(ByteBuffer& out, const Any& value)
	{
		switch (value.kind())
		{
		case AnyKind::Null:
			out.write_u8(126);
			break;
		case AnyKind::Undefined:
			out.write_u8(127);
			break;
		case AnyKind::Bool:
			out.write_u8(value.as_bool() ? 120 : 121);
			break;
		case AnyKind::Number:
			write_number(out, value.as_number());
			break;
		case AnyKind::BigInt:
			out.write_u8(122);
			// The cast keeps the two's complement bits, so -1 is written as eight FF bytes and the
			// reader's cast restores it.
			write_be(out, static_cast<uint64_t>(value.as_big_int()), 8);
			break;
		case AnyKind::String:
			out.write_u8(119);
			out.write_string(value.as_string());
			break;
		case AnyKind::Buffer:
			out.write_u8(116);
			out.write_buf(value.as_buffer());
			break;
		case AnyKind::Array:
			out.write_u8(117);
			out.write_var_uint(value.as_array().size());
			for (const Any& element : value.as_array())
			{
				write_any(out, element);
			}
			break;
		case AnyKind::Map:
			out.write_u8(118);
			out.write_var_uint(value.as_map().size());
			for (const AnyEntry& entry : value.as_map())
			{
				out.write_string(entry.first.view());
				write_any(out, entry.second);
			}
			break;
		}
	}

	void write_json(ByteBuffer& out, const Any& value)
	{
		out.write_string(any::to_json_text(value));
	}

	Any read_any(Cursor& in)
	{
		return read_any_at(in, 0);
	}

	Any read_json(Cursor& in)
	{
		std::string_view text = in.read_string();
		if (in.failed())
		{
			return Any();
		}
		Result<Any, std::string> parsed = any::from_json_text(text);
		if (!parsed)
		{
			// A parse failure is put into the cursor, so callers find bad JSON in the same place
			// as truncated input.
			in.set_error(ReadError::invalid_json(parsed.error()));
			return Any();
		}
		return std::move(parsed).value();
	}

	// Reads one value from the start of the bytes and turns the cursor's error state into a
	// result. Bytes after that value are not examined.
	ReadResult<Any> decode_any(std::span<const uint8_t> bytes)
	{
		Cursor in(bytes);
		Any value = read_any(in);
		if (in.failed())
		{
			return fail(in.error());
		}
		return value;
	}
}
