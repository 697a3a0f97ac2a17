// Enumerations as the page writes them: the enumerator's name with its first letter lower-cased
// ("frameAssembly"). A received text has its first letter upper-cased and must then equal an
// enumerator's name exactly; the reflected table's own lookup ignores case, which the page rule
// does not.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Object/Reflection/Enum.h"

#include <optional>
#include <string>
#include <string_view>

namespace BFEnumPageText
{
// The first enumerator with the value, in declaration order; empty when there is none.
std::string ToPageText(const UEnum& Enum, int64 Value);
std::optional<int64> FromPageText(const UEnum& Enum, std::string_view Text);

template <CReflectedEnum TEnum>
std::string ToPageText(TEnum Value)
{
	return ToPageText(*StaticEnum<TEnum>(), static_cast<int64>(Value));
}

template <CReflectedEnum TEnum>
std::optional<TEnum> FromPageText(std::string_view Text)
{
	const std::optional<int64> Value = FromPageText(*StaticEnum<TEnum>(), Text);
	return Value ? std::optional<TEnum>(static_cast<TEnum>(*Value)) : std::nullopt;
}
}
