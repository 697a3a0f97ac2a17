/*
 * Derives GUIDs by mixing 32-bit words into the four lanes A to D, each lane on its own. The
 * UTF-16 text hash spreads its units over the lanes and may finish with MixSeed; the UTF-8
 * overload converts and forwards to it. GuidFromName shares none of this and reads its lanes from
 * an MD5 digest.
 */
#include "Source/Brackenfold/Utils/Geometry/BFGuidUtils.h"

#include "Platform/Core/Hash/MD5.h"
#include "Platform/Core/Hash/TypeHash.h"
#include "Platform/Core/String/StringConv.h"

#include <array>

namespace
{

// The lookup2 mix of (Lane, golden ratio, Value), answering the mixed Value.
constexpr uint32 Mix(uint32 Lane, uint32 Value)
{
	return HashCombine(Lane, Value);
}

// Pins the mix at compile time, so a changed HashCombine stops the build instead of silently
// changing derived identifiers.
static_assert(Mix(0, 0) == 0xBD49D10Du);

} // namespace

FGuid FBFGuidUtils::MixSeed(const FGuid& Guid, uint32 Seed)
{
	return FGuid(Mix(Guid.A, Seed), Mix(Guid.B, Seed), Mix(Guid.C, Seed), Mix(Guid.D, Seed));
}

FGuid FBFGuidUtils::Combine(const FGuid& First, const FGuid& Second)
{
	return FGuid(Mix(First.A, Second.A), Mix(First.B, Second.B), Mix(First.C, Second.C), Mix(First.D, Second.D));
}

FGuid FBFGuidUtils::CombineAll(const std::vector<FGuid>& Guids)
{
	if (Guids.empty())
	{
		return FGuid();
	}
	// A list of one comes back unmixed.
	FGuid Result = Guids[0];
	for (size_t Index = 1; Index < Guids.size(); ++Index)
	{
		Result = Combine(Result, Guids[Index]);
	}
	return Result;
}

FGuid FBFGuidUtils::HashString(const FGuid& Base, std::u16string_view Text, std::optional<uint32> Seed)
{
	std::array<uint32, 4> Lanes = {Base.A, Base.B, Base.C, Base.D};
	for (size_t Bucket = 0; Bucket < 4; ++Bucket)
	{
		// Units of one bucket sit 4 apart; positions 0, 2, 4 ... of the bucket start a word.
		for (size_t First = Bucket; First < Text.size(); First += 8)
		{
			// For the text ABCDE, lane 0 takes A (0x41) and E (0x45) as 0x00410045, while B alone
			// gives lane 1 0x00420000.
			uint32 Word = static_cast<uint32>(Text[First]) << 16;
			const size_t Second = First + 4;
			if (Second < Text.size())
			{
				Word |= static_cast<uint32>(static_cast<int32>(static_cast<int16>(Text[Second])));
			}
			Lanes[Bucket] = Mix(Lanes[Bucket], Word);
		}
	}
	const FGuid Result(Lanes[0], Lanes[1], Lanes[2], Lanes[3]);
	return Seed.has_value() ? MixSeed(Result, *Seed) : Result;
}

FGuid FBFGuidUtils::HashString(const FGuid& Base, std::string_view Utf8Text, std::optional<uint32> Seed)
{
	const std::u16string Units = FStringConv::Utf8ToUtf16(Utf8Text);
	return HashString(Base, std::u16string_view(Units), Seed);
}

FGuid FBFGuidUtils::GuidFromName(std::string_view Utf8Name)
{
	const FMD5::FDigest Digest = FMD5::HashUtf8(Utf8Name);
	std::array<uint32, 4> Words{};
	for (std::size_t Word = 0; Word < Words.size(); ++Word)
	{
		for (std::size_t Byte = 0; Byte < 4; ++Byte)
		{
			// Shifting makes the result independent of the host's byte order: digest bytes 01 02
			// 03 04 give 0x04030201.
			Words[Word] |= static_cast<uint32>(Digest[4 * Word + Byte]) << (8 * Byte);
		}
	}
	return FGuid(Words[0], Words[1] | 0x80000000u, Words[2], Words[3]);
}
