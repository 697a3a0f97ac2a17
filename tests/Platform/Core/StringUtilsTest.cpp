/*
 * Pins down the behaviour of the string helpers, mostly through tables of inputs and expected
 * results. Case folding is checked first, because the comparing, searching, replacing and
 * splitting tests rely on the same ASCII-only rule in their case-insensitive rows. The later tests
 * cover formatting and number parsing, where rounding, overflow and incomplete input decide the
 * result. Every test stands alone and shares only the two search-case constants.
 */
#include "Platform/Core/String/StringUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace
{
constexpr ESearchCase Ignore = ESearchCase::IgnoreCase;
constexpr ESearchCase Exact = ESearchCase::CaseSensitive;
}

TEST(StringUtils, CaseFoldingIsAsciiOnly)
{
	EXPECT_EQ(FStringUtils::ToLower("Level A-Z \xC3\x89t\xC3\xA9"), "level a-z \xC3\x89t\xC3\xA9");
	// The characters @ [ ` { are the direct neighbours of A-Z and a-z, so a range check that is
	// off by one would change one of them. The bytes of e-acute pass through untouched while the t
	// between them is folded.
	EXPECT_EQ(FStringUtils::ToUpper("level a-z \xC3\xA9t\xC3\xA9 [@`{]"), "LEVEL A-Z \xC3\xA9T\xC3\xA9 [@`{]");
	EXPECT_EQ(FStringUtils::ToUpper('q'), 'Q');
	EXPECT_EQ(FStringUtils::ToLower('@'), '@');
}

TEST(StringUtils, EqualsAndAffixes)
{
	const struct
	{
		const char* A;
		const char* B;
		bool bEqualExact;
		bool bEqualIgnoringCase;
	} Cases[] = {
		{"KeyPlan", "KeyPlan", true, true},
		{"KeyPlan", "keyplan", false, true},
		{"KeyPlan", "KeyPlans", false, false},
		{"", "", true, true},
		// Letters beyond ASCII are never folded: E-acute and e-acute differ.
		{"\xC3\x89t\xC3\xA9", "\xC3\xA9T\xC3\xA9", false, false},
		{"[", "{", false, false},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(std::string(Case.A) + " / " + Case.B);
		EXPECT_EQ(FStringUtils::Equals(Case.A, Case.B, Exact), Case.bEqualExact);
		EXPECT_EQ(FStringUtils::Equals(Case.A, Case.B, Ignore), Case.bEqualIgnoringCase);
	}
	EXPECT_TRUE(FStringUtils::StartsWith("-WebUiUrl=x", "-webuiurl=", Ignore));
	EXPECT_FALSE(FStringUtils::StartsWith("-WebUiUrl=x", "-webuiurl=", Exact));
	// The text is shorter than the prefix, so this must fail without reading past its end.
	EXPECT_FALSE(FStringUtils::StartsWith("-web", "-webuiurl=", Ignore));
	EXPECT_TRUE(FStringUtils::EndsWith("Project.KORVEXAL", ".korvexal", Ignore));
	EXPECT_FALSE(FStringUtils::EndsWith("Project.KORVEXAL", ".korvexal", Exact));
	// An empty suffix matches any text.
	EXPECT_TRUE(FStringUtils::EndsWith("x", "", Exact));
}

TEST(StringUtils, CompareOrdersByUtf16UnitsWithLowerCaseFolding)
{
	const struct
	{
		const char* A;
		const char* B;
		// Only the sign is compared. In the exact column "abc" follows "ABC" because 'a' (0x61) is
		// above 'A' (0x41).
		int32 ExpectedExact;
		int32 ExpectedIgnoringCase;
	} Cases[] = {
		{"abc", "abc", 0, 0},
		{"abc", "ABC", 1, 0},
		{"abc", "abd", -1, -1},
		{"ab", "abc", -1, -1},
		{"", "a", -1, -1},
		// '_' (0x5F) sits between the upper and the lower letters: folding to lower case puts it first.
		{"_", "A", 1, -1},
		{"_", "a", -1, -1},
		// U+FF5E is above the surrogates that a code point beyond U+FFFF begins with: UTF-16 order differs
		// from code point order.
		{"\xEF\xBD\x9E", "\xF0\x9F\x98\x80", 1, 1},
	};
	const auto Sign = [](int32 Value) { return Value < 0 ? -1 : (Value > 0 ? 1 : 0); };
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(std::string(Case.A) + " / " + Case.B);
		EXPECT_EQ(Sign(FStringUtils::Compare(Case.A, Case.B, Exact)), Case.ExpectedExact);
		EXPECT_EQ(Sign(FStringUtils::Compare(Case.A, Case.B, Ignore)), Case.ExpectedIgnoringCase);
		// Swapping the operands must flip the sign, or sorting with this comparison would be
		// inconsistent.
		EXPECT_EQ(Sign(FStringUtils::Compare(Case.B, Case.A, Ignore)), -Case.ExpectedIgnoringCase);
	}
}

TEST(StringUtils, Find)
{
	const struct
	{
		const char* Text;
		const char* Needle;
		ESearchCase Case;
		ESearchDir Dir;
		// INDEX_NONE searches the whole text. Searching from the start, a match at or after this
		// position counts. Searching from the end, a match at the position itself does not: in
		// "a/b\c/d" a start of 5 skips the slash at 5 and finds the one at 1, and a start of 1
		// finds nothing.
		int32 StartPosition;
		int32 Expected;
	} Cases[] = {
		{"a/b\\c/d", "/", Exact, ESearchDir::FromStart, INDEX_NONE, 1},
		{"a/b\\c/d", "/", Exact, ESearchDir::FromEnd, INDEX_NONE, 5},
		{"a/b\\c/d", "/", Exact, ESearchDir::FromStart, 2, 5},
		{"a/b\\c/d", "/", Exact, ESearchDir::FromEnd, 5, 1},
		{"a/b\\c/d", "/", Exact, ESearchDir::FromEnd, 1, INDEX_NONE},
		{"FooBARbar", "bar", Exact, ESearchDir::FromStart, INDEX_NONE, 6},
		{"FooBARbar", "bar", Ignore, ESearchDir::FromStart, INDEX_NONE, 3},
		{"FooBARbar", "BAR", Ignore, ESearchDir::FromEnd, INDEX_NONE, 6},
		{"abc", "abcd", Exact, ESearchDir::FromStart, INDEX_NONE, INDEX_NONE},
		{"abc", "", Exact, ESearchDir::FromStart, INDEX_NONE, 0},
		{"abc", "", Exact, ESearchDir::FromEnd, INDEX_NONE, 3},
		{"", "x", Ignore, ESearchDir::FromEnd, INDEX_NONE, INDEX_NONE},
		{"abc", "c", Exact, ESearchDir::FromStart, 100, INDEX_NONE},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(std::string(Case.Text) + " / " + Case.Needle);
		// An empty needle is found at the end where the search begins: 0 from the start, 3 from
		// the end of "abc". A start beyond the text finds nothing instead of being an error.
		EXPECT_EQ(FStringUtils::Find(Case.Text, Case.Needle, Case.Case, Case.Dir, Case.StartPosition), Case.Expected);
	}
	EXPECT_TRUE(FStringUtils::Contains("UnitPart", "PART", Ignore));
	EXPECT_FALSE(FStringUtils::Contains("UnitPart", "PART", Exact));
}

TEST(StringUtils, ReplaceTrimSplit)
{
	EXPECT_EQ(FStringUtils::Replace("Show Warning Dialogs", " ", "", Exact), "ShowWarningDialogs");
	// Matches are taken from the left and do not overlap: the first two letters become "b" and the
	// last "a" is left over.
	EXPECT_EQ(FStringUtils::Replace("aaa", "aa", "b", Exact), "ba");
	EXPECT_EQ(FStringUtils::Replace("xAbaB", "ab", "-", Ignore), "x--");
	// An empty search string matches nothing here, unlike in Find; otherwise the replacement would
	// have no end or would land between all letters.
	EXPECT_EQ(FStringUtils::Replace("abc", "", "-", Exact), "abc");

	EXPECT_EQ(FStringUtils::TrimStart(" \t\r\nx y \n"), "x y \n");
	EXPECT_EQ(FStringUtils::TrimEnd(" \t\r\nx y \n"), " \t\r\nx y");
	EXPECT_EQ(FStringUtils::TrimStartAndEnd(" \t\r\nx y \n"), "x y");
	EXPECT_EQ(FStringUtils::TrimStartAndEnd(" \t "), "");

	// These marker values show that a failed Split leaves both outputs alone, so a caller can fill
	// in defaults beforehand.
	std::string Left = "untouched";
	std::string Right = "untouched";
	EXPECT_FALSE(FStringUtils::Split("abc", "=", &Left, &Right, Exact));
	EXPECT_EQ(Left, "untouched");
	EXPECT_TRUE(FStringUtils::Split("key=a=b", "=", &Left, &Right, Exact));
	EXPECT_EQ(Left, "key");
	EXPECT_EQ(Right, "a=b");
	// From the end the last delimiter splits, so the left part keeps the earlier one.
	EXPECT_TRUE(FStringUtils::Split("key=a=b", "=", &Left, &Right, Exact, ESearchDir::FromEnd));
	EXPECT_EQ(Left, "key=a");
	EXPECT_EQ(Right, "b");
	// Either part may be unwanted; here a null pointer is passed for the left one.
	EXPECT_TRUE(FStringUtils::Split("aXb", "x", nullptr, &Right, Ignore));
	EXPECT_EQ(Right, "b");
}

TEST(StringUtils, ParseIntoArrayAndJoin)
{
	const struct
	{
		const char* Text;
		const char* Delimiter;
		// When false, n delimiters give n + 1 pieces: the four commas of ",a,,b," give five, and
		// an empty text gives one empty piece. When true, empty pieces are dropped, but blanks
		// around a piece are kept. An empty delimiter leaves the text whole.
		bool bCullEmpty;
		std::vector<std::string> Expected;
	} Cases[] = {
		{"a,b,c", ",", true, {"a", "b", "c"}},
		{",a,,b,", ",", true, {"a", "b"}},
		{",a,,b,", ",", false, {"", "a", "", "b", ""}},
		{"", ",", true, {}},
		{"", ",", false, {""}},
		{"a::b:c", "::", true, {"a", "b:c"}},
		{" a , b ", ",", true, {" a ", " b "}},
		{"abc", "", true, {"abc"}},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Text);
		EXPECT_EQ(FStringUtils::ParseIntoArray(Case.Text, Case.Delimiter, Case.bCullEmpty), Case.Expected);
	}
	// Join does not skip empty parts, so the two separators end up next to each other.
	EXPECT_EQ(FStringUtils::Join({"a", "", "b"}, ", "), "a, , b");
	EXPECT_EQ(FStringUtils::Join({}, ", "), "");
}

TEST(StringUtils, Printf)
{
	EXPECT_EQ(FStringUtils::Printf("%s(%d) [%s]: %s", "File", 12, "Warn", "text"), "File(12) [Warn]: text");
	EXPECT_EQ(FStringUtils::Printf("%08X", 0xBEEFu), "0000BEEF");
	EXPECT_EQ(FStringUtils::Printf("%02X", 10), "0A");
	EXPECT_EQ(FStringUtils::Printf("%.2f\xC2\xB0", 45.0), "45.00\xC2\xB0");
	EXPECT_EQ(FStringUtils::Printf("%d/%d", 3, 7), "3/7");
	// The value is above the int32 maximum, so reading it as signed would print a negative number.
	EXPECT_EQ(FStringUtils::Printf("%u", 4000000000u), "4000000000");
	EXPECT_EQ(FStringUtils::Printf("%s", ""), "");
	// Longer than the first buffer the formatter tries.
	const std::string Long(1000, 'x');
	EXPECT_EQ(FStringUtils::Printf("<%s>", Long.c_str()), "<" + Long + ">");
}

TEST(StringUtils, SanitizeFloat)
{
	const struct
	{
		double Value;
		// Trailing zeros of the six decimals are cut, but not below this count: 12.25 goes from
		// "12.250000" to "12.25", while 1.5 with a minimum of 3 stops at "1.500". With 0 the point
		// goes too, so 1.0 gives "1". Negative zero loses its sign, and infinities and NaN get no
		// digits added.
		int32 MinFractionalDigits;
		const char* Expected;
	} Cases[] = {
		{3.0, 1, "3.0"},
		{2.5, 1, "2.5"},
		{600.0, 1, "600.0"},
		{12.25, 1, "12.25"},
		{-0.0, 1, "0.0"},
		{-1.5, 1, "-1.5"},
		{0.1, 1, "0.1"},
		// "%f" keeps six decimals: the float 0.1f widened prints as 0.100000.
		{static_cast<double>(0.1f), 1, "0.1"},
		{1e-7, 1, "0.0"},
		{304.8, 1, "304.8"},
		{static_cast<double>(304.8f), 1, "304.799988"},
		{1.0, 0, "1"},
		{1.5, 0, "1.5"},
		{1.5, 3, "1.500"},
		{1e20, 1, "100000000000000000000.0"},
		{std::numeric_limits<double>::infinity(), 1, "inf"},
		{-std::numeric_limits<double>::infinity(), 1, "-inf"},
		{std::nan(""), 1, "nan"},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Expected);
		EXPECT_EQ(FStringUtils::SanitizeFloat(Case.Value, Case.MinFractionalDigits), Case.Expected);
	}
}

TEST(StringUtils, LeadingNumbers)
{
	const struct
	{
		const char* Text;
		// Parsing stops at the first character that does not fit, so "1e3x" is 1 as an integer but
		// 1000 as a float. In "1e" the exponent has no digits and is ignored. Text without a
		// number gives 0, and integers out of range stop at the nearest limit.
		int64 ExpectedInt;
		double ExpectedFloat;
	} Cases[] = {
		{"42", 42, 42.0},
		{"  -17abc", -17, -17.0},
		{"+8", 8, 8.0},
		{"3.75m", 3, 3.75},
		{".5", 0, 0.5},
		{"1e3x", 1, 1000.0},
		{"1e", 1, 1.0},
		{"abc", 0, 0.0},
		{"", 0, 0.0},
		{"-", 0, 0.0},
		{"99999999999999999999", std::numeric_limits<int64>::max(), 1e20},
		{"-99999999999999999999", std::numeric_limits<int64>::min(), -1e20},
		{"-9223372036854775808", std::numeric_limits<int64>::min(), -9223372036854775808.0},
		{"9223372036854775807", std::numeric_limits<int64>::max(), 9223372036854775807.0},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Text);
		EXPECT_EQ(FStringUtils::Atoi64(Case.Text), Case.ExpectedInt);
		EXPECT_DOUBLE_EQ(FStringUtils::Atof(Case.Text), Case.ExpectedFloat);
	}
	// 4294967296 is 2^32, whose low 32 bits are all zero: narrowing a 64-bit result by a cast
	// would give 0 instead of the limit.
	EXPECT_EQ(FStringUtils::Atoi("4294967296"), std::numeric_limits<int32>::max());
	EXPECT_EQ(FStringUtils::Atoi("-4294967296"), std::numeric_limits<int32>::min());
	EXPECT_EQ(FStringUtils::Atoi("8080"), 8080);
	// Floats do not stop at the largest finite value: too large becomes infinity, too small
	// becomes zero.
	EXPECT_TRUE(std::isinf(FStringUtils::Atof("1e999")));
	EXPECT_EQ(FStringUtils::Atof("1e-999"), 0.0);
}
