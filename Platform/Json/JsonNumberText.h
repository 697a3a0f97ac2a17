// The text form of JSON numbers, shared by the condensed writer and the string conversions of
// FJsonValue.
//
// Written form: an integral value of magnitude below 2^63 as plain integer digits (1.0 gives
// "1", -0.0 gives "0", 2^60 gives all its digits); any other finite value as the shortest
// digits that read back as the same double, in JSON syntax with a bare exponent ("0.5",
// "1.5e-7", "1e21", "304.79998779296875" for the float 304.8 widened). Values that are not
// finite have no JSON form: the writer writes null for them.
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
