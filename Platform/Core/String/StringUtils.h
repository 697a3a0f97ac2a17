// Helpers over our UTF-8 std::string. Case folding is ASCII only (A-Z, a-z): every other byte, and so
// every character above U+007F, must match exactly. Nothing here ignores case unless asked to.
#pragma once

#include "Platform/Core/CoreTypes.h"

#include <cstdarg>
#include <string>
#include <string_view>
#include <vector>

enum class ESearchCase : uint8
{
	CaseSensitive,
	IgnoreCase,
};

enum class ESearchDir : uint8
{
	FromStart,
	FromEnd,
};

struct FStringUtils
{
	static constexpr char ToLower(char C) { return C >= 'A' && C <= 'Z' ? static_cast<char>(C + ('a' - 'A')) : C; }
	static constexpr char ToUpper(char C) { return C >= 'a' && C <= 'z' ? static_cast<char>(C - ('a' - 'A')) : C; }
	static std::string ToLower(std::string_view Text);
	static std::string ToUpper(std::string_view Text);

	static bool Equals(std::string_view A, std::string_view B, ESearchCase SearchCase);

	// Negative, zero or positive as A sorts before, with or after B, compared by UTF-16 code units; with
	// IgnoreCase, units that are both ASCII compare in lower case.
	static int32 Compare(std::string_view A, std::string_view B, ESearchCase SearchCase);

	static bool StartsWith(std::string_view Text, std::string_view Prefix, ESearchCase SearchCase);
	static bool EndsWith(std::string_view Text, std::string_view Suffix, ESearchCase SearchCase);

	// Byte index of the first (or, from the end, the last) occurrence of Needle, or INDEX_NONE.
	// StartPosition, when given, is where the search begins: from the start it finds matches at or after it,
	// from the end matches that begin before it.
	static int32 Find(std::string_view Text, std::string_view Needle, ESearchCase SearchCase,
		ESearchDir SearchDir = ESearchDir::FromStart, int32 StartPosition = INDEX_NONE);
	static bool Contains(std::string_view Text, std::string_view Needle, ESearchCase SearchCase);

	// Every occurrence of From, left to right and without overlaps, replaced by To. An empty From changes nothing.
	static std::string Replace(std::string_view Text, std::string_view From, std::string_view To, ESearchCase SearchCase);

	// Whitespace is ASCII: space, \t, \n, \v, \f, \r.
	static constexpr bool IsWhitespace(char C) { return C == ' ' || (C >= '\t' && C <= '\r'); }
	static std::string TrimStart(std::string_view Text);
	static std::string TrimEnd(std::string_view Text);
	static std::string TrimStartAndEnd(std::string_view Text);
	// The same as TrimStartAndEnd, as a view into Text.
	static constexpr std::string_view TrimView(std::string_view Text)
	{
		while (!Text.empty() && IsWhitespace(Text.front()))
		{
			Text.remove_prefix(1);
		}
		while (!Text.empty() && IsWhitespace(Text.back()))
		{
			Text.remove_suffix(1);
		}
		return Text;
	}

	// Splits at the first (or last) occurrence of Delimiter; false, with the outputs untouched, when there is none.
	static bool Split(std::string_view Text, std::string_view Delimiter, std::string* OutLeft, std::string* OutRight,
		ESearchCase SearchCase, ESearchDir SearchDir = ESearchDir::FromStart);

	// The pieces between occurrences of Delimiter (matched exactly); with bCullEmpty, empty pieces are dropped.
	// An empty Delimiter gives the whole text as one piece.
	static std::vector<std::string> ParseIntoArray(std::string_view Text, std::string_view Delimiter, bool bCullEmpty);

	static std::string Join(const std::vector<std::string>& Parts, std::string_view Separator);

	// printf-style formatting into a new string. %s takes a const char*.
	static std::string Printf(const char* Format, ...) __attribute__((format(printf, 1, 2)));
	static std::string VPrintf(const char* Format, va_list Args) __attribute__((format(printf, 1, 0)));

	// "%f", then trailing zeros dropped down to MinFractionalDigits digits after the point: 3.0 gives "3.0",
	// 2.5 gives "2.5", 600 gives "600.0". Negative zero prints as zero; infinities and NaN as "inf", "-inf", "nan".
	static std::string SanitizeFloat(double Value, int32 MinFractionalDigits = 1);

	// The number at the start of Text after leading whitespace, 0 when there is none. Integers saturate
	// at the limits of their type.
	static int32 Atoi(std::string_view Text);
	static int64 Atoi64(std::string_view Text);
	static double Atof(std::string_view Text);
};
