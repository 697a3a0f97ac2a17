// FLinearColor: a colour of four floats in linear space. Conversion from an 8-bit FColor decodes
// the sRGB curve (IEC 61966-2-1) through a 256-entry table and divides alpha by 255; conversion
// back encodes it, clamping to [0, 1] and rounding to the nearest byte.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Color.h"
#include "Platform/Core/Math/MathFwd.h"
#include "Platform/Core/Math/MathHash.h"
#include "Platform/Core/Math/MathUtility.h"

#include <string>

struct FLinearColor
{
	float R = 0;
	float G = 0;
	float B = 0;
	float A = 0;

	static const FLinearColor White;
	static const FLinearColor Gray;
	static const FLinearColor Black;
	static const FLinearColor Transparent;
	static const FLinearColor Red;
	static const FLinearColor Green;
	static const FLinearColor Blue;
	static const FLinearColor Yellow;

	// The sRGB decoding of each byte value: i / 255 through the IEC 61966-2-1 curve, in float.
	static const float sRGBToLinearTable[256];

	// All four components zero.
	constexpr FLinearColor() = default;
	constexpr FLinearColor(float InR, float InG, float InB, float InA = 1.0f) : R(InR), G(InG), B(InB), A(InA) {}
	// sRGB decoding of red, green and blue; alpha / 255.
	explicit FLinearColor(const FColor& Color);
	// X, Y and Z as red, green and blue; alpha 1.
	explicit FLinearColor(const FVector& Vector);
	explicit FLinearColor(const FVector4& Vector);

	// The same conversion as the FColor constructor.
	static FLinearColor FromSRGBColor(const FColor& Color) { return FLinearColor(Color); }
	// Decoding by the power 2.2 instead of the sRGB curve.
	static FLinearColor FromPow22Color(const FColor& Color);

	// sRGB-encoded when bSRGB is set, otherwise the components as they are; both clamp to
	// [0, 1] and round to the nearest byte (x * 255 + 0.5, truncated). Alpha is never encoded.
	FColor ToFColor(bool bSRGB) const;
	FColor ToFColorSRGB() const { return ToFColor(true); }
	// Clamped, times 255, rounded to nearest; no sRGB encoding.
	FColor QuantizeRound() const;
	// Clamped, times 255, truncated; no sRGB encoding.
	FColor Quantize() const;

	constexpr float& Component(int32 Index) { return Index == 0 ? R : (Index == 1 ? G : (Index == 2 ? B : A)); }
	constexpr float Component(int32 Index) const { return Index == 0 ? R : (Index == 1 ? G : (Index == 2 ? B : A)); }

	constexpr FLinearColor operator+(const FLinearColor& C) const { return FLinearColor(R + C.R, G + C.G, B + C.B, A + C.A); }
	constexpr FLinearColor operator-(const FLinearColor& C) const { return FLinearColor(R - C.R, G - C.G, B - C.B, A - C.A); }
	constexpr FLinearColor operator*(const FLinearColor& C) const { return FLinearColor(R * C.R, G * C.G, B * C.B, A * C.A); }
	constexpr FLinearColor operator/(const FLinearColor& C) const { return FLinearColor(R / C.R, G / C.G, B / C.B, A / C.A); }
	constexpr FLinearColor operator*(float Scalar) const { return FLinearColor(R * Scalar, G * Scalar, B * Scalar, A * Scalar); }
	constexpr FLinearColor operator/(float Scalar) const { const float Inv = 1.0f / Scalar; return FLinearColor(R * Inv, G * Inv, B * Inv, A * Inv); }
	constexpr FLinearColor& operator+=(const FLinearColor& C) { R += C.R; G += C.G; B += C.B; A += C.A; return *this; }
	constexpr FLinearColor& operator-=(const FLinearColor& C) { R -= C.R; G -= C.G; B -= C.B; A -= C.A; return *this; }
	constexpr FLinearColor& operator*=(const FLinearColor& C) { R *= C.R; G *= C.G; B *= C.B; A *= C.A; return *this; }
	constexpr FLinearColor& operator*=(float Scalar) { R *= Scalar; G *= Scalar; B *= Scalar; A *= Scalar; return *this; }

	constexpr bool operator==(const FLinearColor& C) const { return R == C.R && G == C.G && B == C.B && A == C.A; }
	constexpr bool operator!=(const FLinearColor& C) const { return !(*this == C); }
	// Each component differs by less than the tolerance.
	constexpr bool Equals(const FLinearColor& C, float Tolerance = UE_KINDA_SMALL_NUMBER) const
	{
		return FMath::Abs(R - C.R) < Tolerance && FMath::Abs(G - C.G) < Tolerance && FMath::Abs(B - C.B) < Tolerance && FMath::Abs(A - C.A) < Tolerance;
	}

	constexpr FLinearColor GetClamped(float InMin = 0.0f, float InMax = 1.0f) const
	{
		return FLinearColor(FMath::Clamp(R, InMin, InMax), FMath::Clamp(G, InMin, InMax), FMath::Clamp(B, InMin, InMax), FMath::Clamp(A, InMin, InMax));
	}
	constexpr FLinearColor CopyWithNewOpacity(float NewOpacity) const { return FLinearColor(R, G, B, NewOpacity); }
	// 0.3 R + 0.59 G + 0.11 B.
	constexpr float GetLuminance() const { return R * 0.3f + G * 0.59f + B * 0.11f; }
	constexpr float ComputeLuminance() const { return GetLuminance(); }
	// The colour moved by Desaturation towards (L, L, L, 0), L its luminance.
	constexpr FLinearColor Desaturate(float Desaturation) const
	{
		const float Lum = GetLuminance();
		return *this + (FLinearColor(Lum, Lum, Lum, 0.0f) - *this) * Desaturation;
	}
	constexpr float GetMax() const { return FMath::Max(FMath::Max(FMath::Max(R, G), B), A); }
	constexpr float GetMin() const { return FMath::Min(FMath::Min(FMath::Min(R, G), B), A); }
	constexpr bool IsAlmostBlack() const { return R * R < UE_DELTA && G * G < UE_DELTA && B * B < UE_DELTA; }
	static float Dist(const FLinearColor& V1, const FLinearColor& V2)
	{
		return FMath::Sqrt(FMath::Square(V2.R - V1.R) + FMath::Square(V2.G - V1.G) + FMath::Square(V2.B - V1.B) + FMath::Square(V2.A - V1.A));
	}

	// "(R=%f,G=%f,B=%f,A=%f)".
	std::string ToString() const;
};

inline constexpr FLinearColor FLinearColor::White(1.0f, 1.0f, 1.0f);
inline constexpr FLinearColor FLinearColor::Gray(0.5f, 0.5f, 0.5f);
inline constexpr FLinearColor FLinearColor::Black(0.0f, 0.0f, 0.0f);
inline constexpr FLinearColor FLinearColor::Transparent(0.0f, 0.0f, 0.0f, 0.0f);
inline constexpr FLinearColor FLinearColor::Red(1.0f, 0.0f, 0.0f);
inline constexpr FLinearColor FLinearColor::Green(0.0f, 1.0f, 0.0f);
inline constexpr FLinearColor FLinearColor::Blue(0.0f, 0.0f, 1.0f);
inline constexpr FLinearColor FLinearColor::Yellow(1.0f, 1.0f, 0.0f);

constexpr FLinearColor operator*(float Scalar, const FLinearColor& Color)
{
	return Color * Scalar;
}

inline constexpr uint32 GetTypeHash(const FLinearColor& Color)
{
	return FMathHash::Combine(FMathHash::Combine(FMathHash::OfReal(Color.R), FMathHash::OfReal(Color.G)), FMathHash::Combine(FMathHash::OfReal(Color.B), FMathHash::OfReal(Color.A)));
}
