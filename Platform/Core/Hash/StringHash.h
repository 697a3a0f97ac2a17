// Hashing and equality of UTF-8 strings with ASCII case folding, for maps keyed case-insensitively.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Hash/Crc.h"
#include "Platform/Core/String/StringUtils.h"

#include <string_view>

// Strings equal ignoring ASCII case hash alike; characters above U+007F must match exactly.
inline uint32 GetTypeHashIgnoreCase(std::string_view Text)
{
	return FCrc::Strihash_DEPRECATED(Text);
}

struct FStringIgnoreCaseHash
{
	using is_transparent = void;
	SIZE_T operator()(std::string_view Text) const { return GetTypeHashIgnoreCase(Text); }
};

struct FStringIgnoreCaseEqual
{
	using is_transparent = void;
	bool operator()(std::string_view A, std::string_view B) const
	{
		return FStringUtils::Equals(A, B, ESearchCase::IgnoreCase);
	}
};
