/*
 * Checks the byte colour and the floating-point linear colour, and the conversions between them.
 * Two reference functions compute the sRGB curve in double precision, and the table, decoding and
 * encoding tests measure the library against them. The other tests fix the byte layout, the packed
 * integer forms, hexadecimal text, clamping and rounding, and simple arithmetic. Red, green and
 * blue pass through the curve while alpha stays linear, a difference that many expected values
 * depend on.
 */
#include "Platform/Core/Math/Color.h"
#include "Platform/Core/Math/LinearColor.h"

#include "MathTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace
{
	// IEC 61966-2-1, computed here independently in double precision.
	double ReferenceDecode(double Encoded)
	{
		// The curve is a straight line near black and a power above it. The two limits belong
		// together: 0.04045 / 12.92 is about 0.0031308, the limit used by the inverse below.
		return Encoded <= 0.04045 ? Encoded / 12.92 : std::pow((Encoded + 0.055) / 1.055, 2.4);
	}
	double ReferenceEncode(double Linear)
	{
		return Linear <= 0.0031308 ? Linear * 12.92 : 1.055 * std::pow(Linear, 1.0 / 2.4) - 0.055;
	}
}

TEST(MathColor, ByteOrderAndPacking)
{
	const FColor Color(0x11, 0x22, 0x33, 0x44);
	// In memory the bytes are blue, green, red, alpha.
	uint8 Bytes[4];
	std::memcpy(Bytes, &Color, sizeof(Bytes));
	EXPECT_EQ(Bytes[0], 0x33);
	EXPECT_EQ(Bytes[1], 0x22);
	EXPECT_EQ(Bytes[2], 0x11);
	EXPECT_EQ(Bytes[3], 0x44);
	// Read as a little-endian integer, the bytes 33 22 11 44 give 0x44112233. This is why DWColor
	// and the ARGB packing agree.
	EXPECT_EQ(Color.DWColor(), 0x44112233u);
	EXPECT_EQ(Color.ToPackedARGB(), 0x44112233u);
	EXPECT_EQ(Color.ToPackedRGBA(), 0x11223344u);
	EXPECT_EQ(Color.ToPackedBGRA(), 0x33221144u);
	EXPECT_EQ(Color.ToPackedABGR(), 0x44332211u);
	EXPECT_EQ(FColor(0x44112233u), Color);
	EXPECT_EQ(FColor(1, 2, 3).A, 255);
	EXPECT_EQ(FColor(), FColor(0, 0, 0, 0));
	EXPECT_EQ(Color.WithAlpha(9), FColor(0x11, 0x22, 0x33, 9));
	EXPECT_EQ(Color.ToString(), "(R=17,G=34,B=51,A=68)");
	EXPECT_EQ(GetTypeHash(Color), 0x44112233u);
	// Addition saturates per channel and does not wrap: red 200 + 100 stops at 255, green gives
	// 20, and alpha 255 + 1 stays at 255.
	FColor Sum(200, 10, 0, 255);
	Sum += FColor(100, 10, 0, 1);
	EXPECT_EQ(Sum, FColor(255, 20, 0, 255));
}

TEST(MathColor, HexText)
{
	struct FCase
	{
		const char* Text;
		FColor Expected;
	};
	// Three digits are each doubled, so F80 becomes FF, 88, 00, or 255, 136, 0. Six digits leave
	// alpha at 255, and eight take it from the last pair. One leading # is optional.
	const FCase Cases[] = {
		{"#FF0000", FColor(255, 0, 0, 255)},
		{"FF0000", FColor(255, 0, 0, 255)},
		{"#ff1000", FColor(255, 16, 0, 255)},
		{"#F80", FColor(255, 136, 0, 255)},
		{"abc", FColor(0xAA, 0xBB, 0xCC, 255)},
		{"#11223344", FColor(0x11, 0x22, 0x33, 0x44)},
		{"11223380", FColor(0x11, 0x22, 0x33, 0x80)},
		// Any other length, or a character that is not a hexadecimal digit, gives all zero.
		{"", FColor(0, 0, 0, 0)},
		{"#", FColor(0, 0, 0, 0)},
		{"#FFFF", FColor(0, 0, 0, 0)},
		{"#FFFFF", FColor(0, 0, 0, 0)},
		{"#FFFFFFF", FColor(0, 0, 0, 0)},
		{"#FFFFFFFFF", FColor(0, 0, 0, 0)},
		{"##FF0000", FColor(0, 0, 0, 0)},
		{"#GG0000", FColor(0, 0, 0, 0)},
		{" FF0000", FColor(0, 0, 0, 0)},
		{"red", FColor(0, 0, 0, 0)},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(FColor::FromHex(Case.Text), Case.Expected) << '"' << Case.Text << '"';
	}
	EXPECT_EQ(FColor(255, 16, 0, 128).ToHex(), "FF100080");
	EXPECT_EQ(FColor(0, 0, 0, 0).ToHex(), "00000000");
	// Steps of 17 run from 0 to 255 exactly. At 17 the blue byte is 8, which must be written as 08
	// or the text would lose a digit and fail to parse.
	for (int32 Value = 0; Value < 256; Value += 17)
	{
		const FColor Color(static_cast<uint8>(Value), static_cast<uint8>(255 - Value), static_cast<uint8>(Value / 2), static_cast<uint8>(Value));
		EXPECT_EQ(FColor::FromHex(Color.ToHex()), Color);
	}
}

TEST(MathColor, SRGBTableMatchesTheCurve)
{
	for (int32 Index = 0; Index < 256; ++Index)
	{
		// The comparison is exact, so each entry must equal the double result rounded once to
		// float. A curve computed in float could differ in the last bit.
		EXPECT_EQ(FLinearColor::sRGBToLinearTable[Index], static_cast<float>(ReferenceDecode(Index / 255.0))) << Index;
	}
	EXPECT_EQ(FLinearColor::sRGBToLinearTable[0], 0.0f);
	EXPECT_EQ(FLinearColor::sRGBToLinearTable[255], 1.0f);
}

TEST(MathColor, ByteToLinearAndBack)
{
	// Red, green and blue are decoded; alpha is divided by 255.
	EXPECT_EQ(FLinearColor(FColor::FromHex("#FF0000")), FLinearColor(1, 0, 0, 1));
	const FLinearColor Orange(FColor(243, 156, 18, 128));
	EXPECT_EQ(Orange.R, static_cast<float>(ReferenceDecode(243 / 255.0)));
	EXPECT_EQ(Orange.G, static_cast<float>(ReferenceDecode(156 / 255.0)));
	EXPECT_EQ(Orange.B, static_cast<float>(ReferenceDecode(18 / 255.0)));
	EXPECT_EQ(Orange.A, 128.0f / 255.0f);
	EXPECT_EQ(FLinearColor::FromSRGBColor(FColor(243, 156, 18, 128)), Orange);
	// No curve is applied here, only division by 255: 51 / 255 is 0.2 and 102 / 255 is 0.4.
	EXPECT_EQ(FColor(51, 102, 255, 0).ReinterpretAsLinear(), FLinearColor(0.2f, 0.4f, 1.0f, 0.0f));
	EXPECT_NEAR(FLinearColor::FromPow22Color(FColor(128, 0, 255, 255)).R, std::pow(128 / 255.0, 2.2), 1e-7);

	// Every byte survives the trip to linear and back through the sRGB curve.
	for (int32 Value = 0; Value < 256; ++Value)
	{
		// Green runs downwards while the other channels run upwards, so a swap of green with
		// another channel would show.
		const FColor Color(static_cast<uint8>(Value), static_cast<uint8>(255 - Value), static_cast<uint8>(Value), static_cast<uint8>(Value));
		EXPECT_EQ(FLinearColor(Color).ToFColor(true), Color) << Value;
		EXPECT_EQ(FLinearColor(Color).ToFColorSRGB(), Color) << Value;
	}
}

TEST(MathColor, LinearToBytes)
{
	struct FCase
	{
		FLinearColor Color;
		// Expected bytes with the curve applied to red, green and blue. For the component 0.5 the
		// curve gives about 0.7354, times 255 is about 187.5, which rounds to 188, or 0xBC.
		uint32 SRGBPackedRGBA;
		// Expected bytes without the curve. Here 0.5 * 255 = 127.5 rounds up to 128, or 0x80, and
		// 0.002 * 255 = 0.51 rounds to 1.
		uint32 LinearPackedRGBA;
	};
	const FCase Cases[] = {
		// A line colour (1, 0.5, 0, 1) is 0xFFBC00FF in sRGB; as a point (no encoding) 0xFF8000FF.
		{FLinearColor(1, 0.5f, 0, 1), 0xFFBC00FFu, 0xFF8000FFu},
		// Out of range components clamp.
		{FLinearColor(2, -1, 0.25f, 1.5f), 0xFF0089FFu, 0xFF0040FFu},
		{FLinearColor(0, 0, 0, 0), 0x00000000u, 0x00000000u},
		// Alpha is linear in both forms; 0.5 rounds to 128.
		{FLinearColor(1, 1, 1, 0.5f), 0xFFFFFF80u, 0xFFFFFF80u},
		// Below the curve's linear segment threshold.
		{FLinearColor(0.001f, 0.002f, 0.003f, 1), 0x03070AFFu, 0x000101FFu},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Color.ToString());
		EXPECT_EQ(Case.Color.ToFColor(true).ToPackedRGBA(), Case.SRGBPackedRGBA);
		EXPECT_EQ(Case.Color.ToFColor(false).ToPackedRGBA(), Case.LinearPackedRGBA);
		// QuantizeRound must agree with the conversion that skips the curve, clamping included.
		EXPECT_EQ(Case.Color.QuantizeRound().ToPackedRGBA(), Case.LinearPackedRGBA);
		// The encoding is the reference curve rounded to nearest.
		const double Green = ReferenceEncode(FMath::Clamp(static_cast<double>(Case.Color.G), 0.0, 1.0));
		// Adding 0.5 before floor rounds to nearest. Green is clamped first, so the row with -1
		// encodes as 0.
		EXPECT_EQ(Case.Color.ToFColor(true).G, static_cast<uint8>(std::floor(Green * 255.0 + 0.5)));
	}
	// Quantize rounds down where QuantizeRound goes to nearest: 0.999 * 255 = 254.745 gives 254,
	// and 127.5 gives 127.
	EXPECT_EQ(FLinearColor(0.999f, 0.5f, 0.0f, 1.0f).Quantize(), FColor(254, 127, 0, 255));
}

TEST(MathColor, LinearColorArithmetic)
{
	// Desaturating blue by 0.25 moves it a quarter of the way to (L, L, L, 0), L = 0.11.
	const FLinearColor Desaturated = FLinearColor(0, 0, 1, 1).Desaturate(0.25f);
	EXPECT_FLOAT_EQ(Desaturated.R, 0.0275f);
	EXPECT_FLOAT_EQ(Desaturated.G, 0.0275f);
	// Blue moves from 1 towards 0.11: 1 + 0.25 * (0.11 - 1) = 0.7775. Alpha moves towards 0 in the
	// same way and ends at 0.75.
	EXPECT_FLOAT_EQ(Desaturated.B, 0.7775f);
	EXPECT_FLOAT_EQ(Desaturated.A, 0.75f);
	EXPECT_FLOAT_EQ(FLinearColor(1, 1, 1).GetLuminance(), 1.0f);

	// Exact equality holds because adding a float to itself only doubles it, which brings in no
	// rounding.
	EXPECT_EQ(FLinearColor(0.1f, 0.2f, 0.3f, 0.4f) + FLinearColor(0.1f, 0.2f, 0.3f, 0.4f), FLinearColor(0.2f, 0.4f, 0.6f, 0.8f));
	EXPECT_EQ(FLinearColor(1, 2, 3, 4) * 0.5f, FLinearColor(0.5f, 1, 1.5f, 2));
	EXPECT_EQ(FMath::Lerp(FLinearColor(0, 0, 0, 0), FLinearColor(1, 1, 1, 1), 0.25f), FLinearColor(0.25f, 0.25f, 0.25f, 0.25f));
	EXPECT_EQ(FLinearColor(2, -1, 0.5f, 1).GetClamped(), FLinearColor(1, 0, 0.5f, 1));
	// The default tolerance lies between these two cases: a difference of 0.00009 passes and
	// 0.0002 does not.
	EXPECT_TRUE(FLinearColor(1, 0, 0, 1).Equals(FLinearColor(1.00009f, 0, 0, 1)));
	EXPECT_FALSE(FLinearColor(1, 0, 0, 1).Equals(FLinearColor(1.0002f, 0, 0, 1)));
	EXPECT_EQ(FLinearColor(0.5f, 0.25f, 1, 0).CopyWithNewOpacity(1), FLinearColor(0.5f, 0.25f, 1, 1));
	EXPECT_EQ(FLinearColor(1, 0.5f, 0, 1).ToString(), "(R=1.000000,G=0.500000,B=0.000000,A=1.000000)");
	// A vector has no alpha, so the result is opaque, whereas the default colour below has alpha
	// 0.
	EXPECT_EQ(FLinearColor(FVector(0.5, 0.25, 1)), FLinearColor(0.5f, 0.25f, 1, 1));
	EXPECT_EQ(FLinearColor(), FLinearColor(0, 0, 0, 0));
}
