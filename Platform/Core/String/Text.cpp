/*
 * Creates the immutable records behind FText, turns format arguments into display strings and
 * fills numbered slots in a pattern. Each factory completes its record before wrapping it in a
 * shared pointer to const, so copies of a text can share it. A default-constructed text has no
 * record, and the string getters then fall back to one empty string.
 */
#include "Platform/Core/String/Text.h"

#include "Platform/Core/String/Name.h"
#include "Platform/Core/String/StringUtils.h"

#include <cmath>

namespace
{
const std::string EmptyString;

std::string FormatFloatingPoint(double Value)
{
	if (!std::isfinite(Value))
	{
		return FStringUtils::SanitizeFloat(Value, 0);
	}
	std::string Text = FStringUtils::Printf("%.3f", Value);
	// "%.3f" writes a point for any finite value, and it stops this loop before whole digits are
	// lost: 600 goes from "600.000" to "600." and then to "600".
	while (Text.back() == '0')
	{
		Text.pop_back();
	}
	if (Text.back() == '.')
	{
		Text.pop_back();
	}
	// Small negative values round to "-0.000" and trim to "-0", so -0.0001 shows as "0".
	return Text == "-0" ? "0" : Text;
}
}

FFormatArgumentValue::FFormatArgumentValue(float Value)
	: Display(FormatFloatingPoint(Value))
{
}

FFormatArgumentValue::FFormatArgumentValue(double Value)
	: Display(FormatFloatingPoint(Value))
{
}

FFormatArgumentValue::FFormatArgumentValue(const FText& Value)
	: Display(Value.ToString())
{
}

FText FText::FromLocalized(std::string_view Namespace, std::string_view Key, std::string_view Source)
{
	return FText(std::make_shared<const FTextData>(FTextData{std::string(Namespace), std::string(Key), std::string(Source)}));
}

FText FText::FromString(std::string Source)
{
	FTextData Data;
	Data.Source = std::move(Source);
	Data.bFromString = true;
	return FText(std::make_shared<const FTextData>(std::move(Data)));
}

FText FText::FromName(const FName& Name)
{
	return FromString(Name.ToString());
}

FText FText::AsCultureInvariant(std::string Source)
{
	FTextData Data;
	Data.Source = std::move(Source);
	Data.bCultureInvariant = true;
	return FText(std::make_shared<const FTextData>(std::move(Data)));
}

const FText& FText::GetEmpty()
{
	static const FText Empty;
	return Empty;
}

FText FText::Format(const FText& Pattern, const FFormatOrderedArguments& Arguments)
{
	const std::string& Text = Pattern.ToString();
	std::string Result;
	Result.reserve(Text.size());
	SIZE_T Index = 0;
	while (Index < Text.size())
	{
		if (Text[Index] == '{')
		{
			SIZE_T End = Index + 1;
			uint64 Slot = 0;
			// The bound on Slot ends the scan once the number passes the argument count, so a long
			// run of digits cannot overflow. With two arguments, "{12}" reads 12, fails the test
			// below and is copied as written.
			while (End < Text.size() && Text[End] >= '0' && Text[End] <= '9' && Slot <= Arguments.size())
			{
				Slot = Slot * 10 + static_cast<uint64>(Text[End] - '0');
				++End;
			}
			if (End > Index + 1 && End < Text.size() && Text[End] == '}' && Slot < Arguments.size())
			{
				// Only the pattern is scanned, so braces inside an argument's text are not
				// expanded.
				Result += Arguments[Slot].ToString();
				Index = End + 1;
				continue;
			}
		}
		Result += Text[Index];
		++Index;
	}
	FTextData Data;
	Data.Source = std::move(Result);
	return FText(std::make_shared<const FTextData>(std::move(Data)));
}

const std::string& FText::ToString() const
{
	return Data ? Data->Source : EmptyString;
}

const std::string& FText::GetNamespace() const
{
	return Data ? Data->Namespace : EmptyString;
}

const std::string& FText::GetKey() const
{
	return Data ? Data->Key : EmptyString;
}

const std::string& FText::GetSourceString() const
{
	return Data ? Data->Source : EmptyString;
}

bool FText::IsEmptyOrWhitespace() const
{
	return FStringUtils::TrimStartAndEnd(ToString()).empty();
}
