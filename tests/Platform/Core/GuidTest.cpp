/*
 * Checks a 128-bit identifier made of four 32-bit words: its text forms, hash, ordering and
 * generation. One sample value runs through the parsing and formatting tables, so each accepted
 * spelling must lead back to the same four words. The hash is checked twice, against fixed values
 * and against a library fingerprint of the same bytes. The remaining tests cover the all-zero
 * value, which counts as invalid, and the uniqueness of new identifiers.
 */
#include "Platform/Core/Guid.h"

#include <farmhash.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace
{
	// The hyphenated forms do not split at word borders: the second word 89ABCDEF is written as
	// 89AB-CDEF, and the third, FEDCBA98, gives FEDC and then the first four digits of the last
	// group.
	const FGuid Sample(0x01234567u, 0x89ABCDEFu, 0xFEDCBA98u, 0x76543210u);

	struct FParseCase
	{
		const char* Text;
		bool bParses;
	};
}

TEST(Guid, ParseAcceptsTheKnownTextFormsOnly)
{
	// The refused rows each break one rule: 31 or 33 digits, a character that is not hexadecimal,
	// outer spaces, a misplaced or wrong separator, brackets that do not pair, braces without
	// hyphens, or a sign or 0x prefix that number parsers often let through.
	const FParseCase Cases[] = {
		{"0123456789ABCDEFFEDCBA9876543210", true},
		{"0123456789abcdeffedcba9876543210", true},
		{"0123456789aBcDeFfEdCbA9876543210", true},
		{"01234567-89AB-CDEF-FEDC-BA9876543210", true},
		{"01234567-89ab-cdef-fedc-ba9876543210", true},
		{"{01234567-89AB-CDEF-FEDC-BA9876543210}", true},
		{"(01234567-89AB-CDEF-FEDC-BA9876543210)", true},
		{"{0x01234567,0x89AB,0xCDEF,{0xFE,0xDC,0xBA,0x98,0x76,0x54,0x32,0x10}}", true},
		{"01234567-89ABCDEF-FEDCBA98-76543210", true},
		{"", false},
		{"0123456789ABCDEFFEDCBA987654321", false},
		{"0123456789ABCDEFFEDCBA98765432100", false},
		{"0123456789ABCDEFFEDCBA987654321G", false},
		{" 0123456789ABCDEFFEDCBA9876543210", false},
		{"0123456789ABCDEFFEDCBA9876543210 ", false},
		{"01234567-89AB-CDEF-FEDC_BA9876543210", false},
		{"0123456-789AB-CDEF-FEDC-BA9876543210", false},
		{"{01234567-89AB-CDEF-FEDC-BA9876543210)", false},
		{"(01234567-89AB-CDEF-FEDC-BA9876543210}", false},
		{"[01234567-89AB-CDEF-FEDC-BA9876543210]", false},
		{"{0123456789ABCDEFFEDCBA9876543210}", false},
		{"+123456789ABCDEFFEDCBA9876543210", false},
		{"0x23456789ABCDEFFEDCBA9876543210", false},
		{"{0x01234567,0x89AB,0xCDEF,{0xFE,0xDC,0xBA,0x98,0x76,0x54,0x32,0x1G}}", false},
	};
	for (const FParseCase& Case : Cases)
	{
		// Starting from a nonzero value shows that a failed parse clears the output to the
		// all-zero value and does not leave the old words in place.
		FGuid Parsed(1, 2, 3, 4);
		EXPECT_EQ(FGuid::Parse(Case.Text, Parsed), Case.bParses) << Case.Text;
		EXPECT_EQ(Parsed, Case.bParses ? Sample : FGuid()) << Case.Text;
	}
}

TEST(Guid, ToStringWritesEveryFormAndParseExactReadsItBack)
{
	struct FFormatCase
	{
		EGuidFormats Format;
		const char* Text;
	};
	const FFormatCase Cases[] = {
		{EGuidFormats::Digits, "0123456789ABCDEFFEDCBA9876543210"},
		{EGuidFormats::DigitsLower, "0123456789abcdeffedcba9876543210"},
		{EGuidFormats::DigitsWithHyphens, "01234567-89AB-CDEF-FEDC-BA9876543210"},
		{EGuidFormats::DigitsWithHyphensLower, "01234567-89ab-cdef-fedc-ba9876543210"},
		{EGuidFormats::DigitsWithHyphensInBraces, "{01234567-89AB-CDEF-FEDC-BA9876543210}"},
		{EGuidFormats::DigitsWithHyphensInParentheses, "(01234567-89AB-CDEF-FEDC-BA9876543210)"},
		{EGuidFormats::HexValuesInBraces, "{0x01234567,0x89AB,0xCDEF,{0xFE,0xDC,0xBA,0x98,0x76,0x54,0x32,0x10}}"},
		{EGuidFormats::UniqueObjectGuid, "01234567-89ABCDEF-FEDCBA98-76543210"},
	};
	for (const FFormatCase& Case : Cases)
	{
		// Each row is used in both directions, so the writer and the strict reader have to agree
		// on case, separators and brackets.
		EXPECT_EQ(Sample.ToString(Case.Format), Case.Text);
		FGuid Parsed;
		EXPECT_TRUE(FGuid::ParseExact(Case.Text, Case.Format, Parsed)) << Case.Text;
		EXPECT_EQ(Parsed, Sample) << Case.Text;
	}
	EXPECT_EQ(Sample.ToString(), "0123456789ABCDEFFEDCBA9876543210");
	// Ten becomes a single A after 31 zeros, so every word must be padded to eight digits.
	EXPECT_EQ(FGuid(0, 0, 0, 10).ToString(), "0000000000000000000000000000000A");

	FGuid Parsed(1, 2, 3, 4);
	// Parse accepts this hyphenated text, but ParseExact refuses it because the requested form is
	// plain digits. The output is cleared here as well.
	EXPECT_FALSE(FGuid::ParseExact("01234567-89AB-CDEF-FEDC-BA9876543210", EGuidFormats::Digits, Parsed));
	EXPECT_EQ(Parsed, FGuid());
}

// Reference values of CityHash64 v1.1 over the 16 little-endian bytes, low 32 bits.
TEST(Guid, TypeHashIsLowHalfOfCityHash64)
{
	struct FHashCase
	{
		const char* Text;
		uint32 Hash;
	};
	const FHashCase Cases[] = {
		{"00000000000000000000000000000000", 0xCFED5815u},
		{"00000001000000020000000300000004", 0xFA22616Bu},
		{"0123456789ABCDEFFEDCBA9876543210", 0x01534D1Fu},
	};
	for (const FHashCase& Case : Cases)
	{
		FGuid Guid;
		// A failed parse ends the test here, since the hash check after it would only be comparing
		// the hash of a zero value.
		ASSERT_TRUE(FGuid::Parse(Case.Text, Guid));
		EXPECT_EQ(GetTypeHash(Guid), Case.Hash) << Case.Text;
	}
}

// The hash is worked out on the words; farmhash's Fingerprint64 over the bytes is the reference.
TEST(Guid, TypeHashMatchesFingerprint64OfTheBytes)
{
	// The fixed seed produces the same number sequence on each run, so a mismatch can be
	// reproduced.
	std::mt19937 Random(99);
	for (int32 Round = 0; Round < 2000; ++Round)
	{
		const FGuid Guid(Random(), Random(), Random(), Random());
		char Bytes[16];
		for (int32 Index = 0; Index < 16; ++Index)
		{
			// Takes the bytes of each word from lowest to highest, whatever the byte order of the
			// machine. Index 5, for example, selects word 1 and shifts by 8, which gives 0xCD for
			// the word 0x89ABCDEF.
			Bytes[Index] = static_cast<char>((Guid[Index / 4] >> (8 * (Index % 4))) & 0xFF);
		}
		ASSERT_EQ(GetTypeHash(Guid), static_cast<uint32>(util::Fingerprint64(Bytes, sizeof(Bytes)))) << Guid.ToString();
	}
}

TEST(Guid, ValidityAndOrdering)
{
	FGuid Guid = Sample;
	EXPECT_TRUE(Guid.IsValid());
	EXPECT_TRUE(FGuid(0, 0, 0, 1).IsValid());
	EXPECT_FALSE(FGuid().IsValid());
	Guid.Invalidate();
	EXPECT_EQ(Guid, FGuid());

	// Word by word, unsigned: a high A decides before any later word.
	std::vector<FGuid> Sorted = {
		FGuid(0x80000000u, 0, 0, 0), FGuid(1, 0, 0, 0), FGuid(0, 0xFFFFFFFFu, 0, 0), FGuid(0, 0, 0, 2), FGuid(0, 0, 1, 0)};
	// The sort relies on the type's less-than operator. The value with 0x80000000 in its first
	// word must come last; a signed comparison would put it first.
	std::sort(Sorted.begin(), Sorted.end());
	const std::vector<FGuid> Expected = {
		FGuid(0, 0, 0, 2), FGuid(0, 0, 1, 0), FGuid(0, 0xFFFFFFFFu, 0, 0), FGuid(1, 0, 0, 0), FGuid(0x80000000u, 0, 0, 0)};
	EXPECT_EQ(Sorted, Expected);
	EXPECT_EQ(Sample[0], 0x01234567u);
	EXPECT_EQ(Sample[3], 0x76543210u);
}

TEST(Guid, NewGuidIsValidAndFresh)
{
	std::set<FGuid> Seen;
	for (int32 Index = 0; Index < 1000; ++Index)
	{
		const FGuid Guid = FGuid::NewGuid();
		EXPECT_TRUE(Guid.IsValid());
		// The set refuses an equal key, so the returned flag turns false on the first repeated
		// identifier.
		EXPECT_TRUE(Seen.insert(Guid).second);
	}
}
