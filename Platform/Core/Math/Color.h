// FColor: an 8-bit colour, normally sRGB-encoded. The bytes lie in memory as B, G, R, A, so
// the colour read as a little-endian uint32 is 0xAARRGGBB.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/MathFwd.h"

#include <string>
#include <string_view>

struct FColor
{
	uint8 B = 0;
	uint8 G = 0;
	uint8 R = 0;
	uint8 A = 0;

	static const FColor White;
	static const FColor Black;
	static const FColor Transparent;
	static const FColor Red;
	static const FColor Green;
	static const FColor Blue;
	static const FColor Yellow;
	static const FColor Cyan;
	static const FColor Magenta;
	static const FColor Orange;
	static const FColor Purple;
	static const FColor Turquoise;
	static const FColor Silver;
	static const FColor Emerald;

	// All four components zero.
	constexpr FColor() = default;
	constexpr FColor(uint8 InR, uint8 InG, uint8 InB, uint8 InA = 255) : B(InB), G(InG), R(InR), A(InA) {}
	// From the packed form 0xAARRGGBB.
	explicit constexpr FColor(uint32 InColor)
		: B(static_cast<uint8>(InColor)), G(static_cast<uint8>(InColor >> 8)), R(static_cast<uint8>(InColor >> 16)), A(static_cast<uint8>(InColor >> 24))
	{
	}

	constexpr bool operator==(const FColor& C) const { return B == C.B && G == C.G && R == C.R && A == C.A; }
	constexpr bool operator!=(const FColor& C) const { return !(*this == C); }
	// Adds per component, saturating at 255.
	constexpr FColor& operator+=(const FColor& C)
	{
		R = static_cast<uint8>(R + C.R > 255 ? 255 : R + C.R);
		G = static_cast<uint8>(G + C.G > 255 ? 255 : G + C.G);
		B = static_cast<uint8>(B + C.B > 255 ? 255 : B + C.B);
		A = static_cast<uint8>(A + C.A > 255 ? 255 : A + C.A);
		return *this;
	}

	// The bytes as laid out in memory, read as a little-endian uint32: 0xAARRGGBB.
	constexpr uint32 DWColor() const { return ToPackedARGB(); }
	constexpr uint32 ToPackedARGB() const { return (uint32(A) << 24) | (uint32(R) << 16) | (uint32(G) << 8) | uint32(B); }
	constexpr uint32 ToPackedABGR() const { return (uint32(A) << 24) | (uint32(B) << 16) | (uint32(G) << 8) | uint32(R); }
	// Red in the top byte, alpha in the low byte.
	constexpr uint32 ToPackedRGBA() const { return (uint32(R) << 24) | (uint32(G) << 16) | (uint32(B) << 8) | uint32(A); }
	constexpr uint32 ToPackedBGRA() const { return (uint32(B) << 24) | (uint32(G) << 16) | (uint32(R) << 8) | uint32(A); }

	constexpr FColor WithAlpha(uint8 Alpha) const { return FColor(R, G, B, Alpha); }

	// "RRGGBBAA" in upper-case hexadecimal.
	std::string ToHex() const;
	// Reads an optional '#' and then 3 (RGB, each digit doubled, alpha 255), 6 (RRGGBB, alpha
	// 255) or 8 (RRGGBBAA) hexadecimal digits of either case. Any other length, or any
	// character that is not a hexadecimal digit, gives the all-zero colour.
	static FColor FromHex(std::string_view HexString);

	// The bytes divided by 255 with no sRGB decoding (LinearColor.cpp).
	FLinearColor ReinterpretAsLinear() const;

	// "(R=%i,G=%i,B=%i,A=%i)".
	std::string ToString() const;
};

inline constexpr FColor FColor::White(255, 255, 255);
inline constexpr FColor FColor::Black(0, 0, 0);
inline constexpr FColor FColor::Transparent(0, 0, 0, 0);
inline constexpr FColor FColor::Red(255, 0, 0);
inline constexpr FColor FColor::Green(0, 255, 0);
inline constexpr FColor FColor::Blue(0, 0, 255);
inline constexpr FColor FColor::Yellow(255, 255, 0);
inline constexpr FColor FColor::Cyan(0, 255, 255);
inline constexpr FColor FColor::Magenta(255, 0, 255);
inline constexpr FColor FColor::Orange(243, 156, 18);
inline constexpr FColor FColor::Purple(169, 7, 228);
inline constexpr FColor FColor::Turquoise(26, 188, 156);
inline constexpr FColor FColor::Silver(189, 195, 199);
inline constexpr FColor FColor::Emerald(46, 204, 113);

static_assert(sizeof(FColor) == 4, "FColor is four bytes");

inline constexpr uint32 GetTypeHash(const FColor& Color)
{
	return Color.DWColor();
}
