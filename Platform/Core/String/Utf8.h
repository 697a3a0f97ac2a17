// Reading and writing UTF-8 one code point at a time. Malformed input never stops the reader:
// each maximal ill-formed subpart becomes one U+FFFD, as the Unicode standard recommends.
#pragma once

#include "Platform/Core/CoreTypes.h"

#include <string>
#include <string_view>

struct FUtf8
{
	static constexpr char32_t ReplacementCharacter = 0xFFFD;

	// Decodes the code point that starts at Index and moves Index past it. Index must be below Text.size().
	static char32_t DecodeNext(std::string_view Text, SIZE_T& Index);

	// Appends the UTF-8 form of CodePoint; surrogates and values above U+10FFFF append U+FFFD.
	static void Append(std::string& Out, char32_t CodePoint);

	static bool IsValid(std::string_view Text);
};

// Walks UTF-8 text as UTF-16 code units without building the UTF-16 string: code points above U+FFFF
// give a surrogate pair, malformed bytes give U+FFFD.
class FUtf16UnitReader
{
public:
	explicit FUtf16UnitReader(std::string_view InText)
		: Text(InText)
	{
	}

	// Stores the next unit in OutUnit and returns true, or returns false at the end of the text.
	bool Next(char16_t& OutUnit)
	{
		if (PendingLowSurrogate != 0)
		{
			OutUnit = PendingLowSurrogate;
			PendingLowSurrogate = 0;
			return true;
		}
		if (Index >= Text.size())
		{
			return false;
		}
		const unsigned char Byte = static_cast<unsigned char>(Text[Index]);
		if (Byte < 0x80)
		{
			++Index;
			OutUnit = Byte;
			return true;
		}
		const char32_t CodePoint = FUtf8::DecodeNext(Text, Index);
		if (CodePoint < 0x10000)
		{
			OutUnit = static_cast<char16_t>(CodePoint);
			return true;
		}
		const char32_t Offset = CodePoint - 0x10000;
		OutUnit = static_cast<char16_t>(0xD800 + (Offset >> 10));
		PendingLowSurrogate = static_cast<char16_t>(0xDC00 + (Offset & 0x3FF));
		return true;
	}

private:
	std::string_view Text;
	SIZE_T Index = 0;
	char16_t PendingLowSurrogate = 0;
};
