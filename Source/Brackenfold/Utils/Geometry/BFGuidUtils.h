// FBFGuidUtils: identifiers derived from other identifiers, 32-bit seeds and texts, the same on
// every machine and in every run. Documents and peers hold identifiers made this way, so every
// step is part of the stored format and must stay bit for bit as it is.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"

#include <optional>
#include <string_view>
#include <vector>

struct FBFGuidUtils
{
	// Every lane mixed with the seed.
	[[nodiscard]] static FGuid MixSeed(const FGuid& Guid, uint32 Seed);

	// Lane by lane, the lane of First mixed with the same lane of Second; the order matters.
	[[nodiscard]] static FGuid Combine(const FGuid& First, const FGuid& Second);

	// The zero GUID for none; else the first, folded from the left with Combine.
	[[nodiscard]] static FGuid CombineAll(const std::vector<FGuid>& Guids);

	// Hashes UTF-16 code units into the lanes of Base: unit i goes to lane i mod 4, units are
	// packed two to a word (the second sign-extended, so a unit of 0x8000 or above covers the
	// first's half of the word) and each word is mixed into its lane. A seed, when given, is mixed
	// in last with MixSeed.
	[[nodiscard]] static FGuid HashString(const FGuid& Base, std::u16string_view Text, std::optional<uint32> Seed = std::nullopt);

	// The same over UTF-8 text, converted to UTF-16 code units first.
	[[nodiscard]] static FGuid HashString(const FGuid& Base, std::string_view Utf8Text, std::optional<uint32> Seed = std::nullopt);

	// The MD5 digest of the name's UTF-8 bytes (no terminating zero) read as four little-endian
	// words, with bit 31 of the second set.
	[[nodiscard]] static FGuid GuidFromName(std::string_view Utf8Name);
};
