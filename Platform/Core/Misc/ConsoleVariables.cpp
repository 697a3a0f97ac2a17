/*
 * Converts between text and the int32, bool, float and string values of console variables, and
 * decides who may change them. Each Set overload ends in the string_view one, which checks the
 * priority, parses, stores the value and records the setter under WriteLock. Parsers return
 * nullopt for text they cannot use, which leaves both value and priority as they were. Numbers,
 * bools and flags are read atomically without the lock; strings need it for reading too.
 */
#include "Platform/Core/Misc/ConsoleVariables.h"

#include <charconv>
#include <cmath>
#include "Platform/Core/String/StringUtils.h"

#include <cstdio>
#include <limits>
#include <optional>

namespace
{
// The whole text must be the number; a leading '+' is allowed.
template <typename T>
std::optional<T> ParseWhole(std::string_view Text)
{
	// std::from_chars does not accept a leading plus sign itself.
	if (!Text.empty() && Text.front() == '+')
	{
		Text.remove_prefix(1);
	}
	T Result{};
	const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Result);
	// The end test rejects trailing text: "12abc" parses as 12 but stops early. A number too large
	// for T arrives here as an error.
	if (Text.empty() || Error != std::errc() || End != Text.data() + Text.size())
	{
		return std::nullopt;
	}
	return Result;
}

std::optional<bool> ParseBoolWord(std::string_view Text)
{
	for (const char* Word : {"true", "yes", "on"})
	{
		if (FStringUtils::Equals(Text, Word, ESearchCase::IgnoreCase))
		{
			return true;
		}
	}
	for (const char* Word : {"false", "no", "off"})
	{
		if (FStringUtils::Equals(Text, Word, ESearchCase::IgnoreCase))
		{
			return false;
		}
	}
	return std::nullopt;
}

std::optional<double> ParseNumber(std::string_view Text)
{
	// std::from_chars also reads "inf" and "nan", which the finite test turns away.
	if (const std::optional<double> Number = ParseWhole<double>(Text); Number && std::isfinite(*Number))
	{
		return Number;
	}
	if (const std::optional<bool> Word = ParseBoolWord(Text))
	{
		return *Word ? 1.0 : 0.0;
	}
	return std::nullopt;
}

std::optional<int32> ParseInt(std::string_view Text)
{
	Text = FStringUtils::TrimView(Text);
	if (const std::optional<int32> Integer = ParseWhole<int32>(Text))
	{
		return Integer;
	}
	const std::optional<double> Number = ParseNumber(Text);
	// Tested before the cast, since converting an out-of-range double to int32 is undefined. "2.9"
	// passes and is cut to 2, "on" gives 1, and "3000000000" is refused.
	if (!Number || *Number < std::numeric_limits<int32>::min() || *Number > std::numeric_limits<int32>::max())
	{
		return std::nullopt;
	}
	return static_cast<int32>(*Number);
}

std::optional<float> ParseFloat(std::string_view Text)
{
	const std::optional<double> Number = ParseNumber(FStringUtils::TrimView(Text));
	// Compared as double, so "1e39" is refused instead of overflowing the float.
	if (!Number || std::fabs(*Number) > std::numeric_limits<float>::max())
	{
		return std::nullopt;
	}
	return static_cast<float>(*Number);
}

std::optional<bool> ParseBool(std::string_view Text)
{
	Text = FStringUtils::TrimView(Text);
	if (const std::optional<bool> Word = ParseBoolWord(Text))
	{
		return Word;
	}
	if (const std::optional<double> Number = ParseWhole<double>(Text); Number && std::isfinite(*Number))
	{
		// Any nonzero number is true, so "0.5" gives true here although ParseInt cuts it to 0.
		return *Number != 0.0;
	}
	return std::nullopt;
}

std::string FloatToString(float Value)
{
	char Buffer[32];
	// Six significant digits keep the text short: 0.1f prints as 0.1. Larger values can lose
	// digits: 16777216 prints as 1.67772e+07.
	std::snprintf(Buffer, sizeof(Buffer), "%g", static_cast<double>(Value));
	return Buffer;
}

template <typename T>
std::optional<T> ParseAs(std::string_view Text)
{
	if constexpr (std::is_same_v<T, int32>)
	{
		return ParseInt(Text);
	}
	else if constexpr (std::is_same_v<T, bool>)
	{
		return ParseBool(Text);
	}
	else if constexpr (std::is_same_v<T, float>)
	{
		return ParseFloat(Text);
	}
	else
	{
		// Text is kept as given, without trimming.
		return std::string(Text);
	}
}
}

template <typename T>
bool TConsoleVariable<T>::CanChangeFrom(EConsoleVariableFlags SetBy) const
{
	const uint32 Current = Flags.load(std::memory_order_relaxed);
	const uint32 Incoming = static_cast<uint32>(SetBy) & ECVF_SetByMask;
	// Read-only stops just the console; other setters still go through the priority test.
	if ((Current & ECVF_ReadOnly) != 0 && Incoming == ECVF_SetByConsole)
	{
		return false;
	}
	// Equal priority is enough, so the latest of two equal setters wins. After the console
	// (0x09000000) has set a value, code (0x08000000) is refused.
	return Incoming >= (Current & ECVF_SetByMask);
}

template <typename T>
bool TConsoleVariable<T>::Set(std::string_view InValue, EConsoleVariableFlags SetBy)
{
	// Held from the test to the last store, so a lower-priority setter cannot pass the test and
	// then overwrite a higher one.
	std::lock_guard Guard(WriteLock);
	if (!CanChangeFrom(SetBy))
	{
		return false;
	}
	std::optional<T> Parsed = ParseAs<T>(InValue);
	if (!Parsed)
	{
		return false;
	}
	if constexpr (std::is_same_v<T, std::string>)
	{
		Value = std::move(*Parsed);
	}
	else
	{
		Value.store(*Parsed, std::memory_order_relaxed);
	}
	const uint32 Current = Flags.load(std::memory_order_relaxed);
	// Replaces only the priority byte: 0x01000040 set by the console becomes 0x09000040, keeping
	// the registration flags.
	Flags.store((Current & ~static_cast<uint32>(ECVF_SetByMask)) | (static_cast<uint32>(SetBy) & ECVF_SetByMask), std::memory_order_relaxed);
	return true;
}

template <typename T>
T TConsoleVariable<T>::GetValue() const
{
	if constexpr (std::is_same_v<T, std::string>)
	{
		// Set may be replacing the string at this moment, so even the copy needs the lock. Code
		// already holding WriteLock must not call this.
		std::lock_guard Guard(WriteLock);
		return Value;
	}
	else
	{
		return Value.load(std::memory_order_relaxed);
	}
}

template <typename T>
int32 TConsoleVariable<T>::GetInt() const
{
	if constexpr (std::is_same_v<T, std::string>)
	{
		return ParseInt(GetValue()).value_or(0);
	}
	else if constexpr (std::is_same_v<T, float>)
	{
		const float Current = GetValue();
		// The bound is 2 to the power 31, because the largest int32 has no exact float. Anything
		// not strictly below it in magnitude gives 0, avoiding an undefined cast.
		return std::isfinite(Current) && std::fabs(Current) < 2147483648.0f ? static_cast<int32>(Current) : 0;
	}
	else
	{
		return static_cast<int32>(GetValue());
	}
}

template <typename T>
float TConsoleVariable<T>::GetFloat() const
{
	if constexpr (std::is_same_v<T, std::string>)
	{
		return ParseFloat(GetValue()).value_or(0.0f);
	}
	else
	{
		return static_cast<float>(GetValue());
	}
}

template <typename T>
bool TConsoleVariable<T>::GetBool() const
{
	if constexpr (std::is_same_v<T, std::string>)
	{
		return ParseBool(GetValue()).value_or(false);
	}
	else
	{
		return GetValue() != T{};
	}
}

template <typename T>
std::string TConsoleVariable<T>::GetString() const
{
	if constexpr (std::is_same_v<T, std::string>)
	{
		return GetValue();
	}
	else if constexpr (std::is_same_v<T, bool>)
	{
		return GetValue() ? "true" : "false";
	}
	else if constexpr (std::is_same_v<T, float>)
	{
		return FloatToString(GetValue());
	}
	else
	{
		return std::to_string(GetValue());
	}
}

bool IConsoleVariable::Set(int32 InValue, EConsoleVariableFlags SetBy)
{
	// Going through text lets one parser serve each variable type: 3 becomes 3.0 in a float
	// variable and true in a bool one. The temporary string lives until the call returns.
	return Set(std::string_view(std::to_string(InValue)), SetBy);
}

bool IConsoleVariable::Set(bool InValue, EConsoleVariableFlags SetBy)
{
	return Set(std::string_view(InValue ? "true" : "false"), SetBy);
}

bool IConsoleVariable::Set(float InValue, EConsoleVariableFlags SetBy)
{
	char Buffer[32];
	// Nine significant digits bring any finite float back exactly, which the six of FloatToString
	// would not.
	std::snprintf(Buffer, sizeof(Buffer), "%.9g", static_cast<double>(InValue));
	return Set(std::string_view(Buffer), SetBy);
}

// The member templates are defined in this source file, so a new value type needs a line here, and
// a branch in ParseAs unless it is to be treated as text.
template class TConsoleVariable<int32>;
template class TConsoleVariable<bool>;
template class TConsoleVariable<float>;
template class TConsoleVariable<std::string>;
