// The condensed JSON writer: no blanks, fields in their object's order.
//
// Numbers follow FJsonNumberText ({"a":1}, 0.5, 1e21); numbers that are not finite are
// written as null. Strings keep UTF-8 as it is and escape only the quote, the backslash and
// the control characters below 0x20 (\b \f \n \r \t, the others as \u00xx); bytes that are
// not well-formed UTF-8 are written as U+FFFD so that the text always reads back.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Json/JsonObject.h"
#include "Platform/Json/JsonReader.h"
#include "Platform/Json/JsonValue.h"

#include <string>
#include <string_view>

class FJsonWriter
{
public:
	// What the reader accepts, so that every text written reads back; it also stops cycles.
	static constexpr int32 DefaultMaxDepth = FJsonReader::DefaultMaxDepth;

	// Each appends to Out and returns true, or returns false with Out as it was when the tree
	// holds something without a JSON form (a null value or object pointer, a value of kind
	// None) or nests deeper than MaxDepth.
	static bool WriteValue(const FJsonValue& Value, std::string& Out, int32 MaxDepth = DefaultMaxDepth);
	static bool WriteObject(const FJsonObject& Object, std::string& Out, int32 MaxDepth = DefaultMaxDepth);
	static bool WriteArray(const FJsonValueArrayType& Array, std::string& Out, int32 MaxDepth = DefaultMaxDepth);

	// Appends Text as a quoted, escaped JSON string.
	static void WriteString(std::string_view Text, std::string& Out);

private:
	static bool AppendValue(const FJsonValue& Value, std::string& Out, int32 Depth, int32 MaxDepth);
	static bool AppendObject(const FJsonObject& Object, std::string& Out, int32 Depth, int32 MaxDepth);
	static bool AppendArray(const FJsonValueArrayType& Array, std::string& Out, int32 Depth, int32 MaxDepth);
};
