/*
 * Scans a command line for options and switches in a single pass that tracks double quotes.
 * ForEachTokenStart finds the token starts, FindValue cuts the text after a matching option out of
 * the first token that has it, and the public readers convert that text. Param uses the same scan
 * but wants the switch to fill its token. Outputs are written only once a conversion has
 * succeeded, so a caller can preset a default.
 */
#include "Platform/Core/Misc/Parse.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace
{
bool IsBlank(char C)
{
	return C == ' ' || C == '\t' || C == '\r' || C == '\n';
}

char FoldCase(char C)
{
	return (C >= 'A' && C <= 'Z') ? static_cast<char>(C - 'A' + 'a') : C;
}

bool StartsWithIgnoreCase(std::string_view Text, size_t At, std::string_view Prefix)
{
	// At is tested first because the unsigned subtraction would wrap if At lay past the end. At
	// may equal the size, which happens when a lone quote ends the stream.
	if (At > Text.size() || Text.size() - At < Prefix.size())
	{
		return false;
	}
	for (size_t Index = 0; Index < Prefix.size(); ++Index)
	{
		if (FoldCase(Text[At + Index]) != FoldCase(Prefix[Index]))
		{
			return false;
		}
	}
	return true;
}

bool IsSwitchMark(char C)
{
	return C == '-' || C == '/';
}

// Calls Visit(TokenStart, bOpenedByQuote) for every token start outside quoted text, in order,
// until Visit returns true. A token opened by a double quote is visited just after the quote.
template <typename VisitorType>
bool ForEachTokenStart(std::string_view Stream, VisitorType&& Visit)
{
	bool bInQuotes = false;
	for (size_t Index = 0; Index < Stream.size(); ++Index)
	{
		// This test comes before the quote toggle below, so an opening quote still counts as a
		// token start while a closing one does not.
		if (!bInQuotes && (Index == 0 || IsBlank(Stream[Index - 1])) && !IsBlank(Stream[Index]))
		{
			const bool bOpenedByQuote = Stream[Index] == '"';
			if (Visit(bOpenedByQuote ? Index + 1 : Index, bOpenedByQuote))
			{
				return true;
			}
		}
		if (Stream[Index] == '"')
		{
			bInQuotes = !bInQuotes;
		}
	}
	return false;
}

std::optional<std::string_view> FindValue(std::string_view Stream, std::string_view Match)
{
	// An empty Match would match at the first token and return that token as the value.
	if (Match.empty())
	{
		return std::nullopt;
	}
	std::optional<std::string_view> Found;
	ForEachTokenStart(Stream, [&](size_t Start, bool bOpenedByQuote) {
		size_t ValueStart = std::string_view::npos;
		if (StartsWithIgnoreCase(Stream, Start, Match))
		{
			ValueStart = Start + Match.size();
		}
		else if (!IsSwitchMark(Match.front()) && Start < Stream.size() && IsSwitchMark(Stream[Start]) && StartsWithIgnoreCase(Stream, Start + 1, Match))
		{
			ValueStart = Start + 1 + Match.size();
		}
		if (ValueStart == std::string_view::npos)
		{
			return false;
		}
		size_t ValueEnd = ValueStart;
		// Both "-name=a b" quoted as a whole and -name="a b" give the value a b. In the first form
		// the opening quote is already behind Start, so nothing more is skipped.
		if (bOpenedByQuote || (ValueStart < Stream.size() && Stream[ValueStart] == '"'))
		{
			// Either the whole token or just the value is quoted; both end at the next quote.
			ValueStart += bOpenedByQuote ? 0 : 1;
			// Without a closing quote find returns npos, and the value runs to the end of the
			// stream.
			ValueEnd = std::min(Stream.find('"', ValueStart), Stream.size());
		}
		else
		{
			while (ValueEnd < Stream.size() && !IsBlank(Stream[ValueEnd]))
			{
				++ValueEnd;
			}
		}
		// The result is a view into Stream and lives no longer than the caller's text.
		Found = Stream.substr(ValueStart, ValueEnd - ValueStart);
		return true;
	});
	return Found;
}

template <typename T>
bool ParseNumberValue(std::string_view Stream, std::string_view Match, T& OutValue)
{
	const std::optional<std::string_view> Text = FindValue(Stream, Match);
	if (!Text || Text->empty())
	{
		return false;
	}
	std::string_view Digits = *Text;
	// std::from_chars does not accept a leading plus sign, so it is removed here.
	if (Digits.front() == '+')
	{
		Digits.remove_prefix(1);
	}
	T Result{};
	const auto [End, Error] = std::from_chars(Digits.data(), Digits.data() + Digits.size(), Result);
	// The End test refuses trailing text: "12abc" converts to 12 but stops at the 'a', so it
	// counts as absent.
	if (Digits.empty() || Error != std::errc() || End != Digits.data() + Digits.size())
	{
		return false;
	}
	if constexpr (std::is_floating_point_v<T>)
	{
		// std::from_chars also reads "inf" and "nan", which are refused here.
		if (!std::isfinite(Result))
		{
			return false;
		}
	}
	OutValue = Result;
	return true;
}
}

bool FParse::Value(std::string_view Stream, std::string_view Match, std::string& OutValue)
{
	const std::optional<std::string_view> Found = FindValue(Stream, Match);
	if (!Found)
	{
		return false;
	}
	// An option with nothing after it still succeeds with an empty string, whereas the numeric
	// readers report it as absent.
	OutValue = std::string(*Found);
	return true;
}

bool FParse::Value(std::string_view Stream, std::string_view Match, int32& OutValue)
{
	return ParseNumberValue(Stream, Match, OutValue);
}

bool FParse::Value(std::string_view Stream, std::string_view Match, uint32& OutValue)
{
	return ParseNumberValue(Stream, Match, OutValue);
}

bool FParse::Value(std::string_view Stream, std::string_view Match, int64& OutValue)
{
	return ParseNumberValue(Stream, Match, OutValue);
}

bool FParse::Value(std::string_view Stream, std::string_view Match, uint64& OutValue)
{
	return ParseNumberValue(Stream, Match, OutValue);
}

bool FParse::Value(std::string_view Stream, std::string_view Match, float& OutValue)
{
	return ParseNumberValue(Stream, Match, OutValue);
}

bool FParse::Value(std::string_view Stream, std::string_view Match, double& OutValue)
{
	return ParseNumberValue(Stream, Match, OutValue);
}

bool FParse::Bool(std::string_view Stream, std::string_view Match, bool& OnOff)
{
	const std::optional<std::string_view> Found = FindValue(Stream, Match);
	if (!Found)
	{
		return false;
	}
	// Sizes are compared first, as the prefix test alone would take "once" for "on".
	auto IsWord = [&](std::string_view Word) { return Found->size() == Word.size() && StartsWithIgnoreCase(*Found, 0, Word); };
	if (IsWord("true") || IsWord("yes") || IsWord("on"))
	{
		OnOff = true;
		return true;
	}
	if (IsWord("false") || IsWord("no") || IsWord("off"))
	{
		OnOff = false;
		return true;
	}
	double Number = 0.0;
	const auto [End, Error] = std::from_chars(Found->data(), Found->data() + Found->size(), Number);
	if (Found->empty() || Error != std::errc() || End != Found->data() + Found->size() || !std::isfinite(Number))
	{
		return false;
	}
	OnOff = Number != 0.0;
	return true;
}

bool FParse::Param(std::string_view Stream, std::string_view Param)
{
	if (Param.empty())
	{
		return false;
	}
	return ForEachTokenStart(Stream, [&](size_t Start, bool bOpenedByQuote) {
		if (bOpenedByQuote || !IsSwitchMark(Stream[Start]) || !StartsWithIgnoreCase(Stream, Start + 1, Param))
		{
			// The quote test must come first: after a quote that ends the stream, Start equals the
			// size and Stream[Start] would be out of range.
			return false;
		}
		const size_t End = Start + 1 + Param.size();
		// The switch must end where its token ends, so "-log" is not found in "-logfile" or
		// "-log=1".
		return End == Stream.size() || IsBlank(Stream[End]);
	});
}
