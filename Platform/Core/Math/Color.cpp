/*
 * Converts FColor to and from hexadecimal text, and to a readable string or a float colour.
 * Parsing checks the length and every digit before it composes any component.
 */
#include "Platform/Core/Math/Color.h"

#include "Platform/Core/Math/LinearColor.h"
#include "Platform/Core/Math/MathFormat.h"

namespace
{
	// The value of one hexadecimal digit, or -1.
	int32 HexDigitValue(char Digit)
	{
		if (Digit >= '0' && Digit <= '9')
		{
			return Digit - '0';
		}
		if (Digit >= 'a' && Digit <= 'f')
		{
			return Digit - 'a' + 10;
		}
		if (Digit >= 'A' && Digit <= 'F')
		{
			return Digit - 'A' + 10;
		}
		return -1;
	}
}

std::string FColor::ToHex() const
{
	return BFMathFormat("%02X%02X%02X%02X", R, G, B, A);
}

FColor FColor::FromHex(std::string_view HexString)
{
	if (!HexString.empty() && HexString.front() == '#')
	{
		HexString.remove_prefix(1);
	}
	const size_t Length = HexString.size();
	if (Length != 3 && Length != 6 && Length != 8)
	{
		// Malformed input gives the same value as a valid "00000000", so the result alone cannot
		// reveal a failure.
		return FColor();
	}
	int32 Digits[8] = {};
	for (size_t Index = 0; Index < Length; ++Index)
	{
		Digits[Index] = HexDigitValue(HexString[Index]);
		if (Digits[Index] < 0)
		{
			return FColor();
		}
	}
	if (Length == 3)
	{
		// Each digit doubled: "F80" is FF 88 00.
		return FColor(static_cast<uint8>(Digits[0] * 17), static_cast<uint8>(Digits[1] * 17), static_cast<uint8>(Digits[2] * 17), 255);
	}
	// Joins two digits, high one first: '8' and '0' give 8 * 16 + 0 = 128.
	const auto Byte = [&Digits](int32 First) { return static_cast<uint8>(Digits[First] * 16 + Digits[First + 1]); };
	return FColor(Byte(0), Byte(2), Byte(4), Length == 8 ? Byte(6) : uint8(255));
}

FLinearColor FColor::ReinterpretAsLinear() const
{
	// The float divisor avoids integer division, which would turn every byte below 255 into 0.
	return FLinearColor(R / 255.0f, G / 255.0f, B / 255.0f, A / 255.0f);
}

std::string FColor::ToString() const
{
	return BFMathFormat("(R=%i,G=%i,B=%i,A=%i)", R, G, B, A);
}
