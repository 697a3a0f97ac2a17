// The version 2 update encoder: every kind of field gathered in its own run-length column.
#pragma once

#include "CrdtLib/wefta/Id.h"
#include "CrdtLib/wefta/encoding/ByteBuffer.h"

#include <string_view>
#include <vector>

namespace wefta
{
	// Unsigned values; runs of equal values are written once with their count.
	class UintOptRleColumn
	{
	public:
		void write(uint64_t value);
		void flush();
		ByteBuffer out;

	private:
		uint64_t value = 0;
		uint64_t count = 0;
	};

	// Values written as differences to the previous one; runs of equal differences are counted.
	class IntDiffOptRleColumn
	{
	public:
		void write(uint32_t value);
		void flush();
		ByteBuffer out;

	private:
		uint32_t last = 0;
		int32_t diff = 0;
		uint64_t count = 0;
	};

	// Bytes; a new byte closes the previous run by writing its count - 1 first.
	class ByteRleColumn
	{
	public:
		void write(uint8_t byte);
		ByteBuffer out;

	private:
		uint8_t last = 0;
		uint64_t count = 0;
	};

	class ColumnUpdateEncoder
	{
	public:
		void write_left_id(Id id);
		void write_right_id(Id id);
		void write_client(ClientId client) { client_column.write(client); }
		void write_info(uint8_t info) { info_column.write(info); }
		void write_parent_info(uint8_t flag) { parent_info_column.write(flag); }
		void write_type_ref(uint8_t tag) { type_ref_column.write(tag); }
		void write_len(uint32_t length) { length_column.write(length); }
		void write_key(std::string_view key);
		// UTF-8 text to the string column, its UTF-16 length to the column of string lengths.
		void write_string(std::string_view text);
		// Everything without a column of its own.
		ByteBuffer& rest() { return rest_buffer; }

		std::vector<uint8_t> finish();

	private:
		ByteBuffer rest_buffer;
		IntDiffOptRleColumn key_clock_column;
		UintOptRleColumn client_column;
		IntDiffOptRleColumn left_clock_column;
		IntDiffOptRleColumn right_clock_column;
		ByteRleColumn info_column;
		ByteBuffer string_text;
		UintOptRleColumn string_length_column;
		ByteRleColumn parent_info_column;
		UintOptRleColumn type_ref_column;
		UintOptRleColumn length_column;
		uint32_t next_key = 0;
	};
}
