// Reading options ("-name=value") and switches ("-name") out of a command line.
//
// An option or switch is found only where a token starts (at the start of the line or after a
// blank), never inside double-quoted text, and without regard to ASCII case. The first occurrence
// wins. A value runs to the next blank; a value that starts with a double quote runs to the closing
// quote, blanks included. Commas and parentheses do not end a value.
#pragma once

#include "Platform/Core/CoreTypes.h"

#include <string>
#include <string_view>

struct FParse
{
	// Match is the option text up to the value, e.g. "-webuiurl=". When it has no leading '-' or
	// '/', a token that starts with one of them also matches. False when the option is absent.
	static bool Value(std::string_view Stream, std::string_view Match, std::string& OutValue);
	// Numbers must make up the whole value (decimal, in range); otherwise the option counts as
	// absent and Out is left unchanged.
	static bool Value(std::string_view Stream, std::string_view Match, int32& OutValue);
	static bool Value(std::string_view Stream, std::string_view Match, uint32& OutValue);
	static bool Value(std::string_view Stream, std::string_view Match, int64& OutValue);
	static bool Value(std::string_view Stream, std::string_view Match, uint64& OutValue);
	static bool Value(std::string_view Stream, std::string_view Match, float& OutValue);
	static bool Value(std::string_view Stream, std::string_view Match, double& OutValue);

	// "true", "yes", "on" or a non-zero number read as true; "false", "no", "off" or zero as false
	// (words in any case). Anything else counts as absent and leaves OnOff unchanged.
	static bool Bool(std::string_view Stream, std::string_view Match, bool& OnOff);

	// The switch written as a whole token "-Param" or "/Param".
	static bool Param(std::string_view Stream, std::string_view Param);
};
