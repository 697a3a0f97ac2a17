// Binary form (type bytes 116 to 127) and JSON-text form of plain values inside byte streams.
#pragma once

#include "CrdtLib/wefta/Any.h"
#include "CrdtLib/wefta/encoding/ByteBuffer.h"
#include "CrdtLib/wefta/encoding/Cursor.h"

namespace wefta::encoding
{
	// Deepest nesting of arrays and maps the binary reader accepts; deeper input is an error.
	inline constexpr int max_any_depth = 127;

	void write_any(ByteBuffer& out, const Any& value);
	// The JSON text of a value as a string (`any::to_json_text`).
	void write_json(ByteBuffer& out, const Any& value);

	// Readers record their error in the cursor and return undefined on failure.
	Any read_any(Cursor& in);
	Any read_json(Cursor& in);

	// One value from exactly these bytes' start; trailing bytes are left unread.
	ReadResult<Any> decode_any(std::span<const uint8_t> bytes);
}
