/*
 * Converts text by streaming it one unit or code point at a time into the result, with
 * FUtf16UnitReader decoding the UTF-8 side.
 */
#include "Platform/Core/String/StringConv.h"

#include "Platform/Core/String/Utf8.h"

std::u16string FStringConv::Utf8ToUtf16(std::string_view Utf8)
{
	std::u16string Result;
	// Enough in one allocation, as no UTF-8 byte yields more than one UTF-16 unit.
	Result.reserve(Utf8.size());
	FUtf16UnitReader Reader(Utf8);
	char16_t Unit = 0;
	while (Reader.Next(Unit))
	{
		Result.push_back(Unit);
	}
	return Result;
}

std::string FStringConv::Utf16ToUtf8(std::u16string_view Utf16)
{
	std::string Result;
	Result.reserve(Utf16.size());
	for (SIZE_T Index = 0; Index < Utf16.size(); ++Index)
	{
		const char32_t Unit = Utf16[Index];
		const bool bHighSurrogate = Unit >= 0xD800 && Unit <= 0xDBFF;
		if (bHighSurrogate && Index + 1 < Utf16.size() && Utf16[Index + 1] >= 0xDC00 && Utf16[Index + 1] <= 0xDFFF)
		{
			const char32_t Low = Utf16[++Index];
			// The pair D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
			FUtf8::Append(Result, 0x10000 + ((Unit - 0xD800) << 10) + (Low - 0xDC00));
		}
		else
		{
			// A lone surrogate is appended as U+FFFD by FUtf8::Append.
			FUtf8::Append(Result, Unit);
		}
	}
	return Result;
}

SIZE_T FStringConv::Utf16Length(std::string_view Utf8)
{
	SIZE_T Length = 0;
	FUtf16UnitReader Reader(Utf8);
	char16_t Unit = 0;
	while (Reader.Next(Unit))
	{
		++Length;
	}
	return Length;
}
