/*
 * Converts bool, numeric and byte enum values to text and back. Number parsing goes through
 * ParseWhole, which accepts a text only when all of it is one number in range. A byte with an enum
 * tries the enumerator names first and then falls back to the numeric form.
 */
#include "Platform/Core/String/StringUtils.h"
#include "Platform/Object/Properties/BoolProperty.h"
#include "Platform/Object/Properties/NumericProperty.h"
#include "Platform/Object/Properties/PropertyText.h"
#include "Platform/Object/Reflection/Enum.h"

#include <charconv>

void FBoolProperty::ExportTextItem(std::string& Out, const void* Value) const
{
	Out += GetPropertyValue(Value) ? "True" : "False";
}

bool FBoolProperty::ImportText(std::string_view Text, void* Value) const
{
	Text = PropertyText::Trim(Text);
	static constexpr const char* TrueTexts[] = {"True", "Yes", "On", "1"};
	static constexpr const char* FalseTexts[] = {"False", "No", "Off", "0"};
	for (const char* Candidate : TrueTexts)
	{
		// The whole trimmed text must match, in any case: " yes " is true, but "2" matches neither
		// list and leaves the value alone.
		if (FStringUtils::Equals(Text, Candidate, ESearchCase::IgnoreCase))
		{
			SetPropertyValue(Value, true);
			return true;
		}
	}
	for (const char* Candidate : FalseTexts)
	{
		if (FStringUtils::Equals(Text, Candidate, ESearchCase::IgnoreCase))
		{
			SetPropertyValue(Value, false);
			return true;
		}
	}
	return false;
}

namespace NumericPropertyText
{
	template <typename T>
	static bool ParseWhole(std::string_view Text, T& Out)
	{
		Text = PropertyText::Trim(Text);
		// std::from_chars does not accept a leading plus sign, so it is removed first.
		if (!Text.empty() && Text.front() == '+')
		{
			Text.remove_prefix(1);
		}
		if (Text.empty())
		{
			return false;
		}
		const auto Result = std::from_chars(Text.data(), Text.data() + Text.size(), Out);
		// The error code catches overflow and the end pointer catches trailing text. For "12abc"
		// Out already holds 12 when this returns false, so Out counts only after true. "-1" fails
		// for uint64.
		return Result.ec == std::errc() && Result.ptr == Text.data() + Text.size();
	}

	bool ParseSigned(std::string_view Text, int64& Out) { return ParseWhole(Text, Out); }
	bool ParseUnsigned(std::string_view Text, uint64& Out) { return ParseWhole(Text, Out); }
	bool ParseDouble(std::string_view Text, double& Out) { return ParseWhole(Text, Out); }
	std::string FormatDouble(double Value) { return PropertyText::FormatDouble(Value); }
	std::string FormatFloat(float Value) { return PropertyText::FormatFloat(Value); }
}

std::string FByteProperty::GetCPPType() const
{
	return Enum ? "TEnumAsByte<" + Enum->GetCppType() + ">" : "uint8";
}

void FByteProperty::ExportTextItem(std::string& Out, const void* Value) const
{
	if (Enum)
	{
		Out += Enum->GetNameStringByValue(GetPropertyValue(Value));
		return;
	}
	TProperty_Numeric::ExportTextItem(Out, Value);
}

bool FByteProperty::ImportText(std::string_view Text, void* Value) const
{
	if (Enum)
	{
		const int64 EnumValue = Enum->GetValueByNameString(PropertyText::Trim(Text));
		// INDEX_NONE means that no enumerator has this name; the text may still be a number such
		// as "3", which the numeric import below handles.
		if (EnumValue != INDEX_NONE)
		{
			SetPropertyValue(Value, static_cast<uint8>(EnumValue));
			return true;
		}
	}
	return TProperty_Numeric::ImportText(Text, Value);
}
