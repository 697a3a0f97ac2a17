/*
 * Converts between UTF-8 bytes and code points, and checks whole strings by running the decoder
 * over them. The decoder reports malformed input as U+FFFD and moves forward on every call, so a
 * loop that runs while the index is below the text size must end.
 */
#include "Platform/Core/String/Utf8.h"

namespace
{
bool IsContinuation(unsigned char Byte, unsigned char Low = 0x80, unsigned char High = 0xBF)
{
	return Byte >= Low && Byte <= High;
}
}

char32_t FUtf8::DecodeNext(std::string_view Text, SIZE_T& Index)
{
	const auto ByteAt = [&Text](SIZE_T At) { return static_cast<unsigned char>(Text[At]); };
	const unsigned char Lead = ByteAt(Index);
	if (Lead < 0x80)
	{
		++Index;
		return Lead;
	}

	// Length, the payload bits of the lead byte, and the allowed range of the first continuation byte;
	// the narrowed ranges rule out overlong forms, surrogates and values above U+10FFFF.
	int32 Length = 0;
	char32_t CodePoint = 0;
	unsigned char SecondLow = 0x80;
	unsigned char SecondHigh = 0xBF;
	if (Lead >= 0xC2 && Lead <= 0xDF)
	{
		Length = 2;
		CodePoint = Lead & 0x1F;
	}
	else if (Lead >= 0xE0 && Lead <= 0xEF)
	{
		Length = 3;
		CodePoint = Lead & 0x0F;
		SecondLow = Lead == 0xE0 ? 0xA0 : 0x80;
		SecondHigh = Lead == 0xED ? 0x9F : 0xBF;
	}
	else if (Lead >= 0xF0 && Lead <= 0xF4)
	{
		Length = 4;
		CodePoint = Lead & 0x07;
		SecondLow = Lead == 0xF0 ? 0x90 : 0x80;
		SecondHigh = Lead == 0xF4 ? 0x8F : 0xBF;
	}
	else
	{
		// A stray continuation byte, C0, C1 or F5 to FF cannot start a sequence, so just this one
		// byte is skipped.
		++Index;
		return ReplacementCharacter;
	}

	SIZE_T Cursor = Index + 1;
	for (int32 Position = 1; Position < Length; ++Position, ++Cursor)
	{
		const bool bInRange = Cursor < Text.size()
			&& (Position == 1 ? IsContinuation(ByteAt(Cursor), SecondLow, SecondHigh) : IsContinuation(ByteAt(Cursor)));
		if (!bInRange)
		{
			// The byte that broke the sequence is not consumed, since it may start the next
			// character: E2 82 41 gives one U+FFFD and then "A".
			Index = Cursor;
			return ReplacementCharacter;
		}
		// Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
		CodePoint = (CodePoint << 6) | (ByteAt(Cursor) & 0x3F);
	}
	Index = Cursor;
	return CodePoint;
}

void FUtf8::Append(std::string& Out, char32_t CodePoint)
{
	// Replacing these values first means the branches below write only well-formed sequences.
	if ((CodePoint >= 0xD800 && CodePoint <= 0xDFFF) || CodePoint > 0x10FFFF)
	{
		CodePoint = ReplacementCharacter;
	}
	if (CodePoint < 0x80)
	{
		Out.push_back(static_cast<char>(CodePoint));
	}
	else if (CodePoint < 0x800)
	{
		// For U+00E9 the top bits give C3 and the low six give A9.
		Out.push_back(static_cast<char>(0xC0 | (CodePoint >> 6)));
		Out.push_back(static_cast<char>(0x80 | (CodePoint & 0x3F)));
	}
	else if (CodePoint < 0x10000)
	{
		Out.push_back(static_cast<char>(0xE0 | (CodePoint >> 12)));
		Out.push_back(static_cast<char>(0x80 | ((CodePoint >> 6) & 0x3F)));
		Out.push_back(static_cast<char>(0x80 | (CodePoint & 0x3F)));
	}
	else
	{
		Out.push_back(static_cast<char>(0xF0 | (CodePoint >> 18)));
		Out.push_back(static_cast<char>(0x80 | ((CodePoint >> 12) & 0x3F)));
		Out.push_back(static_cast<char>(0x80 | ((CodePoint >> 6) & 0x3F)));
		Out.push_back(static_cast<char>(0x80 | (CodePoint & 0x3F)));
	}
}

bool FUtf8::IsValid(std::string_view Text)
{
	SIZE_T Index = 0;
	while (Index < Text.size())
	{
		const SIZE_T Start = Index;
		// Empty text never gets here and counts as valid.
		const char32_t CodePoint = DecodeNext(Text, Index);
		// A genuine U+FFFD in the text takes exactly its three bytes EF BF BD.
		if (CodePoint == ReplacementCharacter && Text.substr(Start, Index - Start) != "\xEF\xBF\xBD")
		{
			return false;
		}
	}
	return true;
}
