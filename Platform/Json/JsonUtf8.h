// UTF-8 checks and encoding shared by the JSON reader and writer.
#pragma once

#include "Platform/Core/CoreTypes.h"

#include <string>

namespace JsonUtf8
{
// Length of the well-formed UTF-8 sequence that starts at Begin (1 to 4), or 0 when the bytes
// there are not one: stray continuation bytes, overlong forms, encoded surrogates and code
// points above U+10FFFF are all refused.
inline SIZE_T SequenceLength(const char* Begin, const char* End)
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

inline void AppendCodePoint(std::string& Out, uint32 CodePoint)
{
	if (CodePoint < 0x80)
	{
		Out += static_cast<char>(CodePoint);
	}
	else if (CodePoint < 0x800)
	{
		Out += static_cast<char>(0xC0 | (CodePoint >> 6));
		Out += static_cast<char>(0x80 | (CodePoint & 0x3F));
	}
	else if (CodePoint < 0x10000)
	{
		Out += static_cast<char>(0xE0 | (CodePoint >> 12));
		Out += static_cast<char>(0x80 | ((CodePoint >> 6) & 0x3F));
		Out += static_cast<char>(0x80 | (CodePoint & 0x3F));
	}
	else
	{
		Out += static_cast<char>(0xF0 | (CodePoint >> 18));
		Out += static_cast<char>(0x80 | ((CodePoint >> 12) & 0x3F));
		Out += static_cast<char>(0x80 | ((CodePoint >> 6) & 0x3F));
		Out += static_cast<char>(0x80 | (CodePoint & 0x3F));
	}
}
} // namespace JsonUtf8
