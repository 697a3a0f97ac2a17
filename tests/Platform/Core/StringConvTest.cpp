/*
 * Checks conversion between UTF-8 and UTF-16 with fixed tables and with seeded random input. Each
 * UTF-8 row goes through the conversion, the length count and the validity check, so the three
 * must agree on the same bytes. Random valid text is compared with iconv as well. Random bytes are
 * mostly malformed and are checked by properties instead: the repaired text is valid and converts
 * to the same units again.
 */
#include "Platform/Core/String/StringConv.h"
#include "Platform/Core/String/Utf8.h"

#include <gtest/gtest.h>

#include <iconv.h>

#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace
{
struct FUtf8Case
{
	const char* Name;
	std::string Utf8;
	std::u16string Utf16;
	// Cannot be derived from Utf16: a U+FFFD that was really in the input is valid, while one that
	// replaces bad bytes is not.
	bool bValid;
};

// Malformed rows: the expected units are Python's bytes.decode("utf-8", "replace"), which replaces each
// maximal ill-formed subpart by one U+FFFD.
const std::vector<FUtf8Case> Utf8Cases = {
	{"Empty", "", u"", true},
	{"Ascii", "Level 1", u"Level 1", true},
	{"TwoByte", "\xC3\xA9", u"\u00E9", true},
	{"ThreeByteDegree", "90\xC2\xB0", u"90\u00B0", true},
	{"FourByteEmoji", "\xF0\x9F\x98\x80", u"\xD83D\xDE00", true},
	{"HighestCodePoint", "\xF4\x8F\xBF\xBF", u"\xDBFF\xDFFF", true},
	{"GenuineReplacementChar", "\xEF\xBF\xBD", u"\uFFFD", true},
	{"EncodedSurrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD", false},
	{"OverlongThreeByte", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD", false},
	{"OverlongTwoByte", "\xC0\xAF", u"\uFFFD\uFFFD", false},
	{"AboveMaximum", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD", false},
	{"TruncatedAtEnd", "\xE2\x82", u"\uFFFD", false},
	{"TruncatedInside", "a\xE2\x82" "b", u"a\uFFFD" "b", false},
	{"TruncatedFourByte", "\xF0\x9F\x98", u"\uFFFD", false},
	{"LoneContinuations", "\x80\xBF", u"\uFFFD\uFFFD", false},
	{"InvalidLead", "\xFF", u"\uFFFD", false},
	{"EmbeddedNul", std::string("a\0b", 3), std::u16string(u"a\0b", 3), true},
};

void PrintTo(const FUtf8Case& Case, std::ostream* Out)
{
	*Out << Case.Name;
}

class Utf8CaseTest : public testing::TestWithParam<FUtf8Case>
{
};

// Independent oracle: glibc's iconv, for valid input only.
std::u16string IconvToUtf16(const std::string& Utf8)
{
	// Naming the byte order keeps iconv from writing a byte order mark, which would appear as an
	// extra first unit.
	iconv_t Converter = iconv_open("UTF-16LE", "UTF-8");
	std::string In = Utf8;
	// Four output bytes per input byte is more than enough: ASCII needs two per byte, a four-byte
	// sequence four in all.
	std::string Out(In.size() * 4 + 4, '\0');
	char* InPtr = In.data();
	char* OutPtr = Out.data();
	size_t InLeft = In.size();
	size_t OutLeft = Out.size();
	const size_t Result = iconv(Converter, &InPtr, &InLeft, &OutPtr, &OutLeft);
	iconv_close(Converter);
	EXPECT_NE(Result, static_cast<size_t>(-1));
	std::u16string Units;
	for (const char* Byte = Out.data(); Byte + 1 < OutPtr; Byte += 2)
	{
		// Without the unsigned casts a byte such as 0xE9 could sign-extend and set the high bits
		// of the unit.
		Units.push_back(static_cast<char16_t>(static_cast<unsigned char>(Byte[0]) | (static_cast<unsigned char>(Byte[1]) << 8)));
	}
	return Units;
}

std::string RandomValidUtf8(std::mt19937& Random)
{
	// Weighted towards the boundaries of each encoded length and of the surrogate range.
	static const char32_t Ranges[][2] = {
		{0x1, 0x7F}, {0x80, 0x7FF}, {0x800, 0xD7FF}, {0xE000, 0xFFFF}, {0x10000, 0x10FFFF},
		{0x7F, 0x80}, {0x7FF, 0x800}, {0xD7FF, 0xD7FF}, {0xE000, 0xE000}, {0xFFFF, 0x10000}, {0x10FFFF, 0x10FFFF},
	};
	std::string Text;
	const int32 Length = static_cast<int32>(Random() % 12);
	for (int32 Index = 0; Index < Length; ++Index)
	{
		const auto& Range = Ranges[Random() % std::size(Ranges)];
		// Both ends are included, hence the + 1: {0x7F, 0x80} gives either value, and {0xD7FF,
		// 0xD7FF} takes a remainder modulo 1, which is 0.
		FUtf8::Append(Text, Range[0] + static_cast<char32_t>(Random() % (Range[1] - Range[0] + 1)));
	}
	return Text;
}
}

TEST_P(Utf8CaseTest, ConvertsToUtf16)
{
	const FUtf8Case& Case = GetParam();
	EXPECT_EQ(FStringConv::Utf8ToUtf16(Case.Utf8), Case.Utf16);
	EXPECT_EQ(FStringConv::Utf16Length(Case.Utf8), Case.Utf16.size());
	EXPECT_EQ(FUtf8::IsValid(Case.Utf8), Case.bValid);
	// Malformed input cannot come back: the byte FF becomes U+FFFD, which encodes as EF BF BD.
	if (Case.bValid)
	{
		EXPECT_EQ(FStringConv::Utf16ToUtf8(Case.Utf16), Case.Utf8);
	}
}

INSTANTIATE_TEST_SUITE_P(StringConv, Utf8CaseTest, testing::ValuesIn(Utf8Cases),
	[](const testing::TestParamInfo<FUtf8Case>& Info) { return std::string(Info.param.Name); });

TEST(StringConv, LoneSurrogatesBecomeReplacementCharacters)
{
	const struct
	{
		std::u16string Utf16;
		std::string Utf8;
	} Cases[] = {
		{u"\xD800", "\xEF\xBF\xBD"},
		{u"\xDC00" "a", "\xEF\xBF\xBD" "a"},
		{u"a\xD83D", "a\xEF\xBF\xBD"},
		{u"\xD83D\xD83D\xDE00", "\xEF\xBF\xBD\xF0\x9F\x98\x80"},
		{u"\xDE00\xD83D", "\xEF\xBF\xBD\xEF\xBF\xBD"},
	};
	for (const auto& Case : Cases)
	{
		// In D83D D83D DE00 the first unit is followed by another high surrogate, so it alone is
		// replaced; the second still pairs with DE00 and gives F0 9F 98 80.
		EXPECT_EQ(FStringConv::Utf16ToUtf8(Case.Utf16), Case.Utf8);
	}
}

TEST(StringConv, RandomValidTextMatchesIconvAndRoundTrips)
{
	std::mt19937 Random(20240611);
	for (int32 Iteration = 0; Iteration < 2000; ++Iteration)
	{
		const std::string Utf8 = RandomValidUtf8(Random);
		const std::u16string Utf16 = FStringConv::Utf8ToUtf16(Utf8);
		ASSERT_EQ(Utf16, IconvToUtf16(Utf8));
		ASSERT_EQ(FStringConv::Utf16ToUtf8(Utf16), Utf8);
		ASSERT_TRUE(FUtf8::IsValid(Utf8));
	}
}

TEST(StringConv, RandomBytesGiveValidTextThatRoundTrips)
{
	std::mt19937 Random(7);
	for (int32 Iteration = 0; Iteration < 5000; ++Iteration)
	{
		std::string Bytes(Random() % 16, '\0');
		for (char& Byte : Bytes)
		{
			// Mostly bytes at or above 0x80, where the decoder's decisions are.
			Byte = static_cast<char>(0x70 + Random() % 0x90);
		}
		const std::string Repaired = FStringConv::Utf16ToUtf8(FStringConv::Utf8ToUtf16(Bytes));
		ASSERT_TRUE(FUtf8::IsValid(Repaired));
		// The inserted U+FFFD characters decode to themselves, so repairing must not change the
		// UTF-16 form.
		ASSERT_EQ(FStringConv::Utf8ToUtf16(Repaired), FStringConv::Utf8ToUtf16(Bytes));
		if (FUtf8::IsValid(Bytes))
		{
			ASSERT_EQ(Repaired, Bytes);
		}
	}
}
