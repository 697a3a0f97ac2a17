// Reads JSON text (RFC 8259) into values. Outside text never stops the process: any text that
// is not one complete JSON value gives a named error.
//
// Rules beyond the grammar: the text is UTF-8 (an initial byte-order mark is skipped; invalid
// sequences are refused); \u escapes must pair surrogates (a lone one is refused); containers
// may nest MaxDepth deep (an array or object directly at the top is depth 1) and one level
// more is refused as TooDeep; numbers beyond the double range are refused, numbers below it
// read as zero or the nearest subnormal; a repeated field name (ignoring ASCII case) keeps the
// later value at the first one's position; only blanks may follow the value.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Json/JsonObject.h"
#include "Platform/Json/JsonReadResult.h"
#include "Platform/Json/JsonValue.h"

#include <string_view>

class FJsonReader
{
public:
	static constexpr int32 DefaultMaxDepth = 128;

	static TJsonReadResult<FJsonValue> ReadValue(std::string_view Text, int32 MaxDepth = DefaultMaxDepth);
	// As ReadValue, then NotAnObject unless the value read is an object.
	static TJsonReadResult<FJsonObject> ReadObject(std::string_view Text, int32 MaxDepth = DefaultMaxDepth);
};
