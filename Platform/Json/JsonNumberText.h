// The text form of JSON numbers, shared by the condensed writer and the string conversions of
// FJsonValue.
//
// Written form: an integral value in [-2^63, 2^63) as plain integer digits (1.0 gives "1",
// -0.0 gives "0", 2^60 gives all its digits); any other finite value as the shortest text
// that reads back as the same double (std::to_chars: plain or exponent notation, whichever is
// shorter, the exponent written bare): "0.5", "1.5e-7", "1e21", "304.79998779296875" for the
// float 304.8 widened, and the exact digits "9223372036854775808" for 2^63. Values that are
// not finite have no JSON form: the writer writes null for them.
#pragma once

#include "Platform/Core/CoreTypes.h"

#include <string>
#include <string_view>

struct FJsonNumberText
{
	// Appends the written form of a finite value; returns false (appending nothing) otherwise.
	static bool Append(std::string& Out, double Value);

	// The written form for finite values; "nan", "inf" or "-inf" otherwise.
	static std::string ToString(double Value);

	// Reads a numeric string: [+-] digits [. [digits]] or [+-] . digits, then an optional
	// exponent e/E [+-] digits; nothing else (no blanks). Only finite results count.
	static bool TryParseNumeric(std::string_view Text, double& OutValue);

	// Converts text already checked against the JSON number grammar. Values beyond the double
	// range give false; values too small for it give signed zero or the nearest subnormal.
	static bool TryConvertJsonLiteral(std::string_view Literal, double& OutValue);
};
