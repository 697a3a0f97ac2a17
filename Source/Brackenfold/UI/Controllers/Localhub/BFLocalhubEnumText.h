// How an enumeration travels in a typed page message: its enumerator's name with the first letter
// lower-cased ("invertedV"). Reading raises the first letter again and looks the name up ignoring
// letter case; a text that names no enumerator reads as 255, and a value that names none is
// written as the empty text.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Object/Reflection/Enum.h"

#include <string>

namespace BF
{
inline constexpr uint8 LocalhubNoEnumerator = 255;

std::string LocalhubEnumToString(const UEnum& Enum, uint8 Value);
uint8 LocalhubEnumFromString(const UEnum& Enum, std::string Text);

template <CReflectedEnum TEnum>
std::string LocalhubEnumToString(uint8 Value)
{
	return LocalhubEnumToString(*StaticEnum<TEnum>(), Value);
}

template <CReflectedEnum TEnum>
uint8 LocalhubEnumFromString(std::string Text)
{
	return LocalhubEnumFromString(*StaticEnum<TEnum>(), std::move(Text));
}
}
