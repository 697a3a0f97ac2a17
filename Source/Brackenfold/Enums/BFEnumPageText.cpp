/*
 * Converts between enumerator names and page text by changing the case of the first letter only.
 */
#include "Source/Brackenfold/Enums/BFEnumPageText.h"

#include "Platform/Core/String/StringUtils.h"

namespace BFEnumPageText
{
std::string ToPageText(const UEnum& Enum, int64 Value)
{
	std::string Text = Enum.GetNameStringByValue(Value);
	if (!Text.empty())
	{
		Text[0] = FStringUtils::ToLower(Text[0]);
	}
	return Text;
}

std::optional<int64> FromPageText(const UEnum& Enum, std::string_view Text)
{
	if (Text.empty())
	{
		return std::nullopt;
	}
	std::string Name(Text);
	Name[0] = FStringUtils::ToUpper(Name[0]);
	// Aliases match by their own names: "max" for EBFCameraMode gives 2, which ToPageText writes
	// back as "parallel".
	for (int32 Index = 0; Index < Enum.NumEnums(); ++Index)
	{
		if (Enum.GetNameStringByIndex(Index) == Name)
		{
			return Enum.GetValueByIndex(Index);
		}
	}
	return std::nullopt;
}
}
