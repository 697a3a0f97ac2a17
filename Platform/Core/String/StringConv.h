// Conversion between our UTF-8 strings and UTF-16 code units, the units in which string hashes of
// persisted ids, sort orders and text positions shared with the page are counted.
#pragma once

#include "Platform/Core/CoreTypes.h"

#include <string>
#include <string_view>

struct FStringConv
{
	// Malformed UTF-8 becomes U+FFFD (one per maximal ill-formed subpart).
	static std::u16string Utf8ToUtf16(std::string_view Utf8);

	// Unpaired surrogates become U+FFFD.
	static std::string Utf16ToUtf8(std::u16string_view Utf16);

	// The number of UTF-16 code units of Utf8 once converted.
	static SIZE_T Utf16Length(std::string_view Utf8);
};
