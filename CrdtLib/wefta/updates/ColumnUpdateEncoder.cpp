/*
 * Splits the fields of an update into separate columns, shortens runs in most of them, and joins
 * the columns into one byte vector. The integer columns hold their current run in memory until a
 * different value or a flush writes it, so finish must come after the last write.
 */
#include "CrdtLib/wefta/updates/ColumnUpdateEncoder.h"

#include "CrdtLib/wefta/Utf16.h"

namespace wefta
{
	void UintOptRleColumn::write(uint64_t v)
	{
		// The count test keeps the initial zero from passing for a run already begun.
		if (count > 0 && value == v)
		{
			++count;
			return;
		}
		flush();
		value = v;
		count = 1;
	}

	void UintOptRleColumn::flush()
	{
		if (count == 0)
		{
			return;
		}
		if (count == 1)
		{
			out.write_var_int_parts(false, value);
		}
		else
		{
			// The sign flag marks a run and is passed apart from the value, so zero can carry it
			// too. Three fives give a flagged 5, then 1, as a run has at least two.
			out.write_var_int_parts(true, value);
			out.write_var_uint(count - 2);
		}
		count = 0;
	}

	void IntDiffOptRleColumn::write(uint32_t v)
	{
		// Unsigned subtraction wraps, so 10 followed by 7 gives -3; the first value is compared
		// with 0.
		const int32_t d = static_cast<int32_t>(v - last);
		if (count > 0 && d == diff)
		{
			++count;
			last = v;
			return;
		}
		flush();
		diff = d;
		count = 1;
		last = v;
	}

	void IntDiffOptRleColumn::flush()
	{
		if (count == 0)
		{
			return;
		}
		// The low bit says whether a count follows: difference 1 met three times gives 3, then 1.
		// Widening first prevents overflow in the doubling.
		out.write_var_int(static_cast<int64_t>(diff) * 2 + (count != 1 ? 1 : 0));
		if (count >= 2)
		{
			out.write_var_uint(count - 2);
		}
		count = 0;
	}

	void ByteRleColumn::write(uint8_t byte)
	{
		if (count > 0 && byte == last)
		{
			++count;
			return;
		}
		if (count > 0)
		{
			// Bytes 7, 7, 7, 9 give 7, 2, 9; the final run has no count.
			out.write_var_uint(count - 1);
		}
		out.write_u8(byte);
		last = byte;
		count = 1;
	}

	void ColumnUpdateEncoder::write_left_id(Id id)
	{
		client_column.write(id.client);
		left_clock_column.write(id.clock);
	}

	void ColumnUpdateEncoder::write_right_id(Id id)
	{
		client_column.write(id.client);
		right_clock_column.write(id.clock);
	}

	void ColumnUpdateEncoder::write_key(std::string_view key)
	{
		// Every call takes a new number, even for a repeated key.
		key_clock_column.write(next_key++);
		write_string(key);
	}

	void ColumnUpdateEncoder::write_string(std::string_view text)
	{
		string_text.write_bytes(text);
		string_length_column.write(utf16::length(text));
	}

	std::vector<uint8_t> ColumnUpdateEncoder::finish()
	{
		// Pending runs must reach their buffers before these are copied below.
		key_clock_column.flush();
		client_column.flush();
		left_clock_column.flush();
		right_clock_column.flush();
		string_length_column.flush();
		type_ref_column.flush();
		length_column.flush();

		ByteBuffer strings;
		strings.write_buf(string_text.span());
		strings.write_bytes(string_length_column.out.span());

		ByteBuffer out(64 + rest_buffer.size());
		out.write_u8(0);
		out.write_buf(key_clock_column.out.span());
		out.write_buf(client_column.out.span());
		out.write_buf(left_clock_column.out.span());
		out.write_buf(right_clock_column.out.span());
		out.write_buf(info_column.out.span());
		out.write_buf(strings.span());
		out.write_buf(parent_info_column.out.span());
		out.write_buf(type_ref_column.out.span());
		out.write_buf(length_column.out.span());
		out.write_bytes(rest_buffer.span());
		return out.take();
	}
}
