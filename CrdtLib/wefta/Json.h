// The JSON text reader of plain values (`any::from_json_text`).
#pragma once

#include "CrdtLib/wefta/Any.h"
#include "CrdtLib/wefta/Result.h"

#include <string>
#include <string_view>

namespace wefta::any
{
	// Deepest nesting of arrays and objects the reader accepts.
	inline constexpr int max_json_depth = 127;

	// Parses one JSON value surrounded by optional whitespace; the error is the reader's message.
	Result<Any, std::string> from_json_text(std::string_view text);
}
