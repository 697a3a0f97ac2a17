// FFloat16: an IEEE 754 binary16 value. Conversion from float rounds to nearest, ties to even;
// magnitudes that round beyond 65504 become infinity, values below 2^-14 become subnormals,
// and NaN stays NaN (quiet, 0x7E00 with the sign).
#pragma once

#include "Platform/Core/CoreTypes.h"

#include <bit>

struct FFloat16
{
	uint16 Encoded = 0;

	constexpr FFloat16() = default;
	constexpr FFloat16(float Value) : Encoded(FromFloat(Value)) {}

	static constexpr FFloat16 FromBits(uint16 Bits)
	{
		FFloat16 Result;
		Result.Encoded = Bits;
		return Result;
	}

	constexpr operator float() const { return GetFloat(); }
	constexpr float GetFloat() const { return ToFloat(Encoded); }
	constexpr void Set(float Value) { Encoded = FromFloat(Value); }

	constexpr bool operator==(const FFloat16& Other) const { return Encoded == Other.Encoded; }

	static constexpr uint16 FromFloat(float Value)
	{
		const uint32 Bits = std::bit_cast<uint32>(Value);
		const uint16 Sign = static_cast<uint16>((Bits >> 16) & 0x8000u);
		const uint32 Exponent = (Bits >> 23) & 0xFFu;
		const uint32 Mantissa = Bits & 0x7FFFFFu;

		if (Exponent == 0xFFu)
		{
			return static_cast<uint16>(Sign | (Mantissa != 0 ? 0x7E00u : 0x7C00u));
		}
		// Rebias from 127 to 15.
		const int32 HalfExponent = static_cast<int32>(Exponent) - 127 + 15;
		if (HalfExponent >= 31)
		{
			return static_cast<uint16>(Sign | 0x7C00u);
		}
		if (HalfExponent <= 0)
		{
			// Subnormal half (or zero): shift the full significand into place and round.
			if (HalfExponent < -10)
			{
				return Sign;
			}
			const uint32 Significand = Mantissa | 0x800000u;
			const uint32 Shift = static_cast<uint32>(14 - HalfExponent);
			return static_cast<uint16>(Sign | RoundShift(Significand, Shift));
		}
		// Normal half. A carry out of the mantissa correctly bumps the exponent, up to infinity.
		const uint32 Combined = (static_cast<uint32>(HalfExponent) << 23) | Mantissa;
		return static_cast<uint16>(Sign | RoundShift(Combined, 13));
	}

	static constexpr float ToFloat(uint16 Half)
	{
		const uint32 Sign = static_cast<uint32>(Half & 0x8000u) << 16;
		const uint32 Exponent = (Half >> 10) & 0x1Fu;
		uint32 Mantissa = Half & 0x3FFu;
		if (Exponent == 0x1Fu)
		{
			return std::bit_cast<float>(Sign | 0x7F800000u | (Mantissa << 13));
		}
		if (Exponent == 0)
		{
			if (Mantissa == 0)
			{
				return std::bit_cast<float>(Sign);
			}
			// Normalise the subnormal.
			int32 FloatExponent = 127 - 15 + 1;
			while ((Mantissa & 0x400u) == 0)
			{
				Mantissa <<= 1;
				--FloatExponent;
			}
			Mantissa &= 0x3FFu;
			return std::bit_cast<float>(Sign | (static_cast<uint32>(FloatExponent) << 23) | (Mantissa << 13));
		}
		return std::bit_cast<float>(Sign | ((Exponent + 127 - 15) << 23) | (Mantissa << 13));
	}

private:
	// Value >> Shift, rounded to nearest with ties to even.
	static constexpr uint32 RoundShift(uint32 Value, uint32 Shift)
	{
		const uint32 Kept = Value >> Shift;
		const uint32 Remainder = Value & ((1u << Shift) - 1u);
		const uint32 Half = 1u << (Shift - 1u);
		if (Remainder > Half || (Remainder == Half && (Kept & 1u) != 0))
		{
			return Kept + 1u;
		}
		return Kept;
	}
};

static_assert(sizeof(FFloat16) == 2, "FFloat16 is two bytes");
