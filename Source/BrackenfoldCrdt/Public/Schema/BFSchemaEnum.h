// Conversion between schema enumerations and the strings the shared document stores for them.
//
// Each enumeration is an int32-based enum whose values run from 0 in the order of its string table
// (TBFSchemaEnumStrings, specialised beside the enum). To string: the value's row, and the string of
// value 0 for any value outside the table. From string: the first row equal to the text ignoring the
// case of ASCII letters only; no match (the empty string included) gives value 0.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/String/StringUtils.h"

#include <iterator>
#include <string_view>
#include <type_traits>

template <typename EnumType>
struct TBFSchemaEnumStrings;

template <typename EnumType>
concept CBFSchemaEnum = std::is_enum_v<EnumType> && requires { TBFSchemaEnumStrings<EnumType>::Values; };

namespace BFSchema
{
	template <CBFSchemaEnum EnumType>
	constexpr int32 EnumCount()
	{
		return static_cast<int32>(std::size(TBFSchemaEnumStrings<EnumType>::Values));
	}

	template <CBFSchemaEnum EnumType>
	constexpr std::string_view EnumToString(EnumType Value)
	{
		const auto& Strings = TBFSchemaEnumStrings<EnumType>::Values;
		const int64 Index = static_cast<int64>(Value);
		return Index >= 0 && Index < EnumCount<EnumType>() ? Strings[Index] : Strings[0];
	}

	// bOutMatched, when given, tells a real match from the fallback to value 0.
	template <CBFSchemaEnum EnumType>
	EnumType EnumFromString(std::string_view Text, bool* bOutMatched = nullptr)
	{
		const auto& Strings = TBFSchemaEnumStrings<EnumType>::Values;
		for (int32 Index = 0; Index < EnumCount<EnumType>(); ++Index)
		{
			if (FStringUtils::Equals(Text, Strings[Index], ESearchCase::IgnoreCase))
			{
				if (bOutMatched != nullptr)
				{
					*bOutMatched = true;
				}
				return static_cast<EnumType>(Index);
			}
		}
		if (bOutMatched != nullptr)
		{
			*bOutMatched = false;
		}
		return static_cast<EnumType>(0);
	}
}
