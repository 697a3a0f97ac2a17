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

	// Length of the well-formed UTF-8 sequence that starts at Begin (1 to 4), or 0 when the bytes
	// there are not one: stray continuation bytes, overlong forms, encoded surrogates and code
	// points above U+10FFFF are all refused.
	static SIZE_T WellFormedLength(const char* Begin, const char* End)
	{
		const uint8 Lead = static_cast<uint8>(Begin[0]);
		if (Lead < 0x80)
		{
			return 1;
		}
		SIZE_T Length = 0;
		uint8 SecondLow = 0x80;
		uint8 SecondHigh = 0xBF;
		if (Lead >= 0xC2 && Lead <= 0xDF)
		{
			Length = 2;
		}
		else if (Lead >= 0xE0 && Lead <= 0xEF)
		{
			Length = 3;
			SecondLow = Lead == 0xE0 ? 0xA0 : 0x80;
			SecondHigh = Lead == 0xED ? 0x9F : 0xBF;
		}
		else if (Lead >= 0xF0 && Lead <= 0xF4)
		{
			Length = 4;
			SecondLow = Lead == 0xF0 ? 0x90 : 0x80;
			SecondHigh = Lead == 0xF4 ? 0x8F : 0xBF;
		}
		else
		{
			return 0;
		}
		if (static_cast<SIZE_T>(End - Begin) < Length)
		{
			return 0;
		}
		const uint8 Second = static_cast<uint8>(Begin[1]);
		if (Second < SecondLow || Second > SecondHigh)
		{
			return 0;
		}
		for (SIZE_T Index = 2; Index < Length; ++Index)
		{
			const uint8 Continuation = static_cast<uint8>(Begin[Index]);
			if (Continuation < 0x80 || Continuation > 0xBF)
			{
				return 0;
			}
		}
		return Length;
	}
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
