// ASCII letter-case folding for JSON field names: lookups ignore ASCII case, bytes outside
// A-Z are compared as they are.
#pragma once

#include "Platform/Core/CoreTypes.h"

#include <string_view>

namespace JsonAsciiCase
{
inline char Fold(char Character)
{
	return (Character >= 'A' && Character <= 'Z') ? static_cast<char>(Character + ('a' - 'A')) : Character;
}

inline bool Equals(std::string_view Lhs, std::string_view Rhs)
{
	if (Lhs.size() != Rhs.size())
	{
		return false;
	}
	for (SIZE_T Index = 0; Index < Lhs.size(); ++Index)
	{
		if (Lhs[Index] != Rhs[Index] && Fold(Lhs[Index]) != Fold(Rhs[Index]))
		{
			return false;
		}
	}
	return true;
}

// FNV-1a over the folded bytes.
inline uint32 Hash(std::string_view Text)
{
	uint32 Value = 2166136261u;
	for (char Character : Text)
	{
		Value ^= static_cast<uint8>(Fold(Character));
		Value *= 16777619u;
	}
	return Value;
}
} // namespace JsonAsciiCase
