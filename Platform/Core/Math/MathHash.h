// Hashes of the math value types for hashed containers. Equal values hash equally: -0 and +0
// compare equal, so they hash alike.
#pragma once

#include "Platform/Core/CoreTypes.h"

#include <bit>

struct FMathHash
{
	static constexpr uint32 MixBits(uint64 Bits)
	{
		Bits ^= Bits >> 33;
		Bits *= 0xFF51AFD7ED558CCDull;
		Bits ^= Bits >> 33;
		Bits *= 0xC4CEB9FE1A85EC53ull;
		Bits ^= Bits >> 33;
		return static_cast<uint32>(Bits);
	}

	static constexpr uint32 OfReal(double Value) { return MixBits(std::bit_cast<uint64>(Value == 0.0 ? 0.0 : Value)); }
	static constexpr uint32 OfReal(float Value) { return MixBits(std::bit_cast<uint32>(Value == 0.0f ? 0.0f : Value)); }
	static constexpr uint32 OfInt(int32 Value) { return MixBits(static_cast<uint32>(Value)); }

	static constexpr uint32 Combine(uint32 A, uint32 B) { return A ^ (B + 0x9E3779B9u + (A << 6) + (A >> 2)); }
};
