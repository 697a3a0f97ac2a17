/*
 * Implements text search, ordering, splitting, formatting and number conversion on UTF-8 strings.
 * Searching and equality work on bytes through BytesEqual, and positions are byte offsets, while
 * Compare decodes both sides and orders them by UTF-16 units. Contains, Replace and Split are
 * built on Find, and Atoi on Atoi64. Results are new strings, so they do not depend on the
 * lifetime of the input views.
 */
#include "Platform/Core/String/StringUtils.h"

#include "Platform/Core/String/Utf8.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include <locale.h>

namespace
{
bool BytesEqual(std::string_view A, std::string_view B, ESearchCase SearchCase)
{
	// Case folding maps one byte to one byte, so texts of different size can never be equal.
	if (A.size() != B.size())
	{
		return false;
	}
	if (SearchCase == ESearchCase::CaseSensitive)
	{
		return A == B;
	}
	for (SIZE_T Index = 0; Index < A.size(); ++Index)
	{
		if (FStringUtils::ToLower(A[Index]) != FStringUtils::ToLower(B[Index]))
		{
			return false;
		}
	}
	return true;
}

SIZE_T SkipWhitespace(std::string_view Text)
{
	SIZE_T Index = 0;
	while (Index < Text.size() && FStringUtils::IsWhitespace(Text[Index]))
	{
		++Index;
	}
	return Index;
}
}

std::string FStringUtils::ToLower(std::string_view Text)
{
	std::string Result(Text);
	for (char& C : Result)
	{
		C = ToLower(C);
	}
	return Result;
}

std::string FStringUtils::ToUpper(std::string_view Text)
{
	std::string Result(Text);
	for (char& C : Result)
	{
		C = ToUpper(C);
	}
	return Result;
}

bool FStringUtils::Equals(std::string_view A, std::string_view B, ESearchCase SearchCase)
{
	return BytesEqual(A, B, SearchCase);
}

// Walks both texts in step until the units differ. UTF-16 order is not byte order: a character
// above U+FFFF starts with a surrogate and so sorts before U+E000 to U+FFFF, though its UTF-8
// bytes are higher.
int32 FStringUtils::Compare(std::string_view A, std::string_view B, ESearchCase SearchCase)
{
	FUtf16UnitReader ReaderA(A);
	FUtf16UnitReader ReaderB(B);
	while (true)
	{
		char16_t UnitA = 0;
		char16_t UnitB = 0;
		const bool bHasA = ReaderA.Next(UnitA);
		const bool bHasB = ReaderB.Next(UnitB);
		if (!bHasA || !bHasB)
		{
			// When one text runs out first it is a prefix of the other and sorts before it; when
			// both end together they are equal.
			return bHasA ? 1 : (bHasB ? -1 : 0);
		}
		if (UnitA == UnitB)
		{
			continue;
		}
		// Folding is limited to ASCII, where the cast to char loses nothing. Comparing in lower
		// case puts '_' before every letter, while a case-sensitive compare puts it after the
		// capitals.
		if (SearchCase == ESearchCase::IgnoreCase && UnitA < 0x80 && UnitB < 0x80)
		{
			const char LowerA = ToLower(static_cast<char>(UnitA));
			const char LowerB = ToLower(static_cast<char>(UnitB));
			if (LowerA == LowerB)
			{
				continue;
			}
			return LowerA < LowerB ? -1 : 1;
		}
		return UnitA < UnitB ? -1 : 1;
	}
}

bool FStringUtils::StartsWith(std::string_view Text, std::string_view Prefix, ESearchCase SearchCase)
{
	return Text.size() >= Prefix.size() && BytesEqual(Text.substr(0, Prefix.size()), Prefix, SearchCase);
}

bool FStringUtils::EndsWith(std::string_view Text, std::string_view Suffix, ESearchCase SearchCase)
{
	return Text.size() >= Suffix.size() && BytesEqual(Text.substr(Text.size() - Suffix.size()), Suffix, SearchCase);
}

int32 FStringUtils::Find(std::string_view Text, std::string_view Needle, ESearchCase SearchCase, ESearchDir SearchDir,
	int32 StartPosition)
{
	// Keeps the unsigned subtraction below from wrapping.
	if (Needle.size() > Text.size())
	{
		return INDEX_NONE;
	}
	const int64 LastStart = static_cast<int64>(Text.size() - Needle.size());
	if (SearchDir == ESearchDir::FromStart)
	{
		// A negative StartPosition, INDEX_NONE included, searches from the beginning.
		for (int64 Start = std::max<int64>(StartPosition, 0); Start <= LastStart; ++Start)
		{
			if (BytesEqual(Text.substr(static_cast<SIZE_T>(Start), Needle.size()), Needle, SearchCase))
			{
				return static_cast<int32>(Start);
			}
		}
		return INDEX_NONE;
	}
	// Searching backwards, StartPosition is exclusive: a match must begin before it. For "abc" in
	// "abcabc", INDEX_NONE starts at 3 and finds 3, while StartPosition 3 starts at 2 and finds 0.
	const int64 FirstCandidate = StartPosition == INDEX_NONE ? LastStart : std::min<int64>(StartPosition - 1, LastStart);
	for (int64 Start = FirstCandidate; Start >= 0; --Start)
	{
		if (BytesEqual(Text.substr(static_cast<SIZE_T>(Start), Needle.size()), Needle, SearchCase))
		{
			return static_cast<int32>(Start);
		}
	}
	return INDEX_NONE;
}

bool FStringUtils::Contains(std::string_view Text, std::string_view Needle, ESearchCase SearchCase)
{
	return Find(Text, Needle, SearchCase) != INDEX_NONE;
}

std::string FStringUtils::Replace(std::string_view Text, std::string_view From, std::string_view To, ESearchCase SearchCase)
{
	// An empty From would match at the cursor without advancing it, and the loop would never end.
	if (From.empty())
	{
		return std::string(Text);
	}
	std::string Result;
	Result.reserve(Text.size());
	SIZE_T Cursor = 0;
	while (true)
	{
		const int32 Found = Find(Text, From, SearchCase, ESearchDir::FromStart, static_cast<int32>(Cursor));
		if (Found == INDEX_NONE)
		{
			break;
		}
		Result.append(Text.substr(Cursor, static_cast<SIZE_T>(Found) - Cursor));
		Result.append(To);
		// Continues behind the match in the source, so inserted text is not searched again:
		// replacing "aa" by "b" in "aaa" gives "ba".
		Cursor = static_cast<SIZE_T>(Found) + From.size();
	}
	Result.append(Text.substr(Cursor));
	return Result;
}

std::string FStringUtils::TrimStart(std::string_view Text)
{
	return std::string(Text.substr(SkipWhitespace(Text)));
}

std::string FStringUtils::TrimEnd(std::string_view Text)
{
	SIZE_T End = Text.size();
	while (End > 0 && IsWhitespace(Text[End - 1]))
	{
		--End;
	}
	return std::string(Text.substr(0, End));
}

std::string FStringUtils::TrimStartAndEnd(std::string_view Text)
{
	return TrimEnd(Text.substr(SkipWhitespace(Text)));
}

// Cuts at the one match that Find returns and drops the delimiter. Either output may be null, and
// both are left alone when there is no match. Text must not view the string behind OutLeft, since
// it is read again for OutRight after that string is assigned.
bool FStringUtils::Split(std::string_view Text, std::string_view Delimiter, std::string* OutLeft, std::string* OutRight,
	ESearchCase SearchCase, ESearchDir SearchDir)
{
	const int32 Found = Find(Text, Delimiter, SearchCase, SearchDir);
	if (Found == INDEX_NONE)
	{
		return false;
	}
	if (OutLeft)
	{
		*OutLeft = std::string(Text.substr(0, static_cast<SIZE_T>(Found)));
	}
	if (OutRight)
	{
		*OutRight = std::string(Text.substr(static_cast<SIZE_T>(Found) + Delimiter.size()));
	}
	return true;
}

std::vector<std::string> FStringUtils::ParseIntoArray(std::string_view Text, std::string_view Delimiter, bool bCullEmpty)
{
	std::vector<std::string> Parts;
	const auto AddPart = [&Parts, bCullEmpty](std::string_view Part)
	{
		if (!bCullEmpty || !Part.empty())
		{
			Parts.emplace_back(Part);
		}
	};
	// An empty delimiter would be found at the cursor forever, so the whole text becomes a single
	// part.
	if (Delimiter.empty())
	{
		AddPart(Text);
		return Parts;
	}
	SIZE_T Cursor = 0;
	while (true)
	{
		const SIZE_T Found = Text.find(Delimiter, Cursor);
		if (Found == std::string_view::npos)
		{
			// The rest is added even when empty, unless culling: "a," gives "a" and an empty part,
			// and empty text gives one empty part.
			AddPart(Text.substr(Cursor));
			return Parts;
		}
		AddPart(Text.substr(Cursor, Found - Cursor));
		Cursor = Found + Delimiter.size();
	}
}

std::string FStringUtils::Join(const std::vector<std::string>& Parts, std::string_view Separator)
{
	std::string Result;
	for (SIZE_T Index = 0; Index < Parts.size(); ++Index)
	{
		if (Index > 0)
		{
			Result.append(Separator);
		}
		Result.append(Parts[Index]);
	}
	return Result;
}

std::string FStringUtils::Printf(const char* Format, ...)
{
	va_list Args;
	va_start(Args, Format);
	std::string Result = VPrintf(Format, Args);
	va_end(Args);
	return Result;
}

std::string FStringUtils::VPrintf(const char* Format, va_list Args)
{
	char Buffer[256];
	va_list Copy;
	// Formatting consumes a va_list, so the first pass runs on a copy and leaves Args for the
	// second.
	va_copy(Copy, Args);
	const int Length = std::vsnprintf(Buffer, sizeof(Buffer), Format, Copy);
	va_end(Copy);
	if (Length < 0)
	{
		return std::string();
	}
	// Length leaves out the terminator, so 255 characters still fit the buffer and 256 need the
	// second pass.
	if (static_cast<SIZE_T>(Length) < sizeof(Buffer))
	{
		return std::string(Buffer, static_cast<SIZE_T>(Length));
	}
	std::string Result(static_cast<SIZE_T>(Length), '\0');
	// The extra one lets vsnprintf write its terminator over the null that the string already
	// keeps past its last character.
	std::vsnprintf(Result.data(), Result.size() + 1, Format, Args);
	return Result;
}

std::string FStringUtils::SanitizeFloat(double Value, int32 MinFractionalDigits)
{
	if (std::isnan(Value))
	{
		return "nan";
	}
	if (std::isinf(Value))
	{
		return Value < 0 ? "-inf" : "inf";
	}
	// Adding zero turns -0.0 into +0.0.
	std::string Text = Printf("%f", Value + 0.0);
	const SIZE_T Point = Text.find('.');
	if (Point == std::string::npos)
	{
		return Text;
	}
	const SIZE_T MinEnd = MinFractionalDigits > 0 ? Point + 1 + static_cast<SIZE_T>(MinFractionalDigits) : Point;
	SIZE_T End = Text.size();
	// Stops right after the point at the latest, so zeros of the integer part, as in "100", are
	// never removed.
	while (End > MinEnd && End > Point + 1 && Text[End - 1] == '0')
	{
		--End;
	}
	if (End == Point + 1 && MinFractionalDigits <= 0)
	{
		End = Point;
	}
	Text.resize(End);
	// Needed when the minimum is above the six printed decimals: 0.1 with a minimum of 8 gives
	// "0.10000000".
	while (MinFractionalDigits > 0 && Text.size() < MinEnd)
	{
		Text.push_back('0');
	}
	return Text;
}

int32 FStringUtils::Atoi(std::string_view Text)
{
	const int64 Value = Atoi64(Text);
	// Out-of-range numbers saturate: "3000000000" gives 2147483647.
	return static_cast<int32>(std::clamp<int64>(Value, std::numeric_limits<int32>::min(), std::numeric_limits<int32>::max()));
}

int64 FStringUtils::Atoi64(std::string_view Text)
{
	SIZE_T Index = SkipWhitespace(Text);
	bool bNegative = false;
	if (Index < Text.size() && (Text[Index] == '+' || Text[Index] == '-'))
	{
		bNegative = Text[Index] == '-';
		++Index;
	}
	// Accumulated as a negative number so that the minimum of int64 fits.
	int64 Value = 0;
	bool bSaturated = false;
	for (; Index < Text.size() && Text[Index] >= '0' && Text[Index] <= '9'; ++Index)
	{
		const int64 Digit = Text[Index] - '0';
		// Tests whether the next step would pass the minimum, without overflowing itself. After
		// 922337203685477580 a digit 8 still fits, reaching the minimum exactly, but a 9
		// saturates.
		if (Value < (std::numeric_limits<int64>::min() + Digit) / 10)
		{
			bSaturated = true;
			continue;
		}
		Value = Value * 10 - Digit;
	}
	if (bSaturated)
	{
		return bNegative ? std::numeric_limits<int64>::min() : std::numeric_limits<int64>::max();
	}
	if (!bNegative)
	{
		// The minimum has no positive counterpart, so "9223372036854775808" gives the maximum
		// instead of an overflowing negation.
		return Value == std::numeric_limits<int64>::min() ? std::numeric_limits<int64>::max() : -Value;
	}
	return Value;
}

double FStringUtils::Atof(std::string_view Text)
{
	SIZE_T Index = SkipWhitespace(Text);
	if (Index < Text.size() && Text[Index] == '+')
	{
		++Index;
	}
	double Value = 0.0;
	const char* Begin = Text.data() + Index;
	const std::from_chars_result Result = std::from_chars(Begin, Text.data() + Text.size(), Value);
	// Text that does not start with a number gives zero; characters after a valid number are
	// ignored.
	if (Result.ec == std::errc::invalid_argument)
	{
		return 0.0;
	}
	if (Result.ec == std::errc::result_out_of_range)
	{
		// Overflow saturates to infinity and underflow goes to zero, as strtod does; the "C" locale keeps
		// '.' the decimal point whatever locale the process has set.
		static const locale_t CLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
		// Result.ptr marks the end of the number, so only its own characters are read again, and
		// the copy supplies the null that strtod_l needs.
		const std::string Digits(Begin, Result.ptr);
		return strtod_l(Digits.c_str(), nullptr, CLocale);
	}
	return Value;
}
