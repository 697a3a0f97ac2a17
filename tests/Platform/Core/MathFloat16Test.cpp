/*
 * Checks the conversion between 32-bit floats and 16-bit halves by comparing encoded bits. A table
 * pins down rounding, overflow and subnormals, a full sweep of the bit patterns tests the round
 * trip, and a compiler conversion serves as reference where available.
 */
#include "Platform/Core/Math/Float16.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>

TEST(MathFloat16, RoundsToNearestEven)
{
	struct FCase
	{
		float Value;
		uint16 Bits;
	};
	// Ties go to the even encoding: 2049 lies between 2048 (0x6800) and 2050 (0x6801) and goes
	// down, while 2051 goes up to 0x6802. Likewise 2^-25 is halfway to the smallest subnormal and
	// becomes zero.
	const FCase Cases[] = {
		{0.0f, 0x0000},
		{-0.0f, 0x8000},
		{1.0f, 0x3C00},
		{-2.0f, 0xC000},
		{0.5f, 0x3800},
		{65504.0f, 0x7BFF},
		// Between the largest half and the next step up, halfway (65520) rounds to even:
		// infinity.
		{65519.0f, 0x7BFF},
		{65520.0f, 0x7C00},
		{70000.0f, 0x7C00},
		{-1e10f, 0xFC00},
		{std::numeric_limits<float>::infinity(), 0x7C00},
		{-std::numeric_limits<float>::infinity(), 0xFC00},
		// 1 + 2^-11 is halfway between 1 and 1 + 2^-10: even is 1.
		{1.0f + 0.00048828125f, 0x3C00},
		{1.0f + 3.0f * 0.00048828125f, 0x3C02},
		// Subnormals below 2^-14, down to 2^-24.
		{0.00006103515625f, 0x0400},
		{0.000030517578125f, 0x0200},
		{5.9604644775390625e-8f, 0x0001},
		{2.98023223876953125e-8f, 0x0000},
		{4.470348358154296875e-8f, 0x0001},
		{8.94069671630859375e-8f, 0x0002},
		{1e-12f, 0x0000},
		// A world height of 2049 lies between representable steps of 2.
		{2049.0f, 0x6800},
		{2051.0f, 0x6802},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(FFloat16(Case.Value).Encoded, Case.Bits) << Case.Value;
	}
	EXPECT_EQ(FFloat16(std::numeric_limits<float>::quiet_NaN()).Encoded, 0x7E00);
	EXPECT_EQ(FFloat16(-std::numeric_limits<float>::quiet_NaN()).Encoded, 0xFE00);
	EXPECT_TRUE(std::isnan(static_cast<float>(FFloat16::FromBits(0x7E00))));
}

TEST(MathFloat16, EveryHalfWidensAndNarrowsBack)
{
	// The counter is wider than 16 bits because a uint16 would wrap to 0 and never end the loop.
	for (uint32 Bits = 0; Bits <= 0xFFFF; ++Bits)
	{
		const FFloat16 Half = FFloat16::FromBits(static_cast<uint16>(Bits));
		const float Wide = Half;
		// NaN payloads are not required to survive, only the all-ones exponent is checked.
		if (std::isnan(Wide))
		{
			EXPECT_EQ(Bits & 0x7C00u, 0x7C00u);
			continue;
		}
		ASSERT_EQ(FFloat16(Wide).Encoded, Bits) << std::hex << Bits;
	}
	// Absolute values are needed as well, since two conversions wrong in matching ways would still
	// pass the round trip.
	EXPECT_EQ(static_cast<float>(FFloat16::FromBits(0x0001)), 5.9604644775390625e-8f);
	EXPECT_EQ(static_cast<float>(FFloat16::FromBits(0x7BFF)), 65504.0f);
}

#ifdef __FLT16_MANT_DIG__
// The compiler's own binary16 conversion is an independent oracle where it exists.
TEST(MathFloat16, MatchesTheCompilersHalfConversion)
{
	std::mt19937 Random(1);
	std::uniform_int_distribution<uint32> AnyBits;
	for (int32 Index = 0; Index < 200000; ++Index)
	{
		const float Value = std::bit_cast<float>(AnyBits(Random));
		if (std::isnan(Value))
		{
			continue;
		}
		const _Float16 Reference = static_cast<_Float16>(Value);
		ASSERT_EQ(FFloat16(Value).Encoded, std::bit_cast<uint16>(Reference)) << Value;
	}
	// Random bit patterns mostly fall outside the half range, so a second pass concentrates on it
	// and goes slightly past 65504 to include overflow.
	std::uniform_real_distribution<float> Heights(-70000.0f, 70000.0f);
	for (int32 Index = 0; Index < 200000; ++Index)
	{
		const float Value = Heights(Random);
		ASSERT_EQ(FFloat16(Value).Encoded, std::bit_cast<uint16>(static_cast<_Float16>(Value))) << Value;
	}
}
#endif
