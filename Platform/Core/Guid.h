// A 128-bit identifier held as four 32-bit words A, B, C, D.
//
// The zero GUID names nothing. Text forms list the 32 hex digits of A, B, C and D in that order
// (word order, not the byte order of RFC 4122 UUIDs); `GetTypeHash` is fixed because identifiers
// derived from it are stored in documents.
#pragma once

#include "Platform/Core/CoreTypes.h"

#include <compare>
#include <string>
#include <string_view>

enum class EGuidFormats
{
	// 00000000000000000000000000000000
	Digits,
	// 00000000000000000000000000000000, lower case
	DigitsLower,
	// 00000000-0000-0000-0000-000000000000
	DigitsWithHyphens,
	// 00000000-0000-0000-0000-000000000000, lower case
	DigitsWithHyphensLower,
	// {00000000-0000-0000-0000-000000000000}
	DigitsWithHyphensInBraces,
	// (00000000-0000-0000-0000-000000000000)
	DigitsWithHyphensInParentheses,
	// {0x00000000,0x0000,0x0000,{0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00}}
	HexValuesInBraces,
	// 00000000-00000000-00000000-00000000
	UniqueObjectGuid,
};

struct FGuid
{
	uint32 A = 0;
	uint32 B = 0;
	uint32 C = 0;
	uint32 D = 0;

	constexpr FGuid() = default;
	constexpr FGuid(uint32 InA, uint32 InB, uint32 InC, uint32 InD) : A(InA), B(InB), C(InC), D(InD) {}

	// A random GUID from the system's random source; never the zero GUID.
	[[nodiscard]] static FGuid NewGuid();

	// Reads any of the text forms of EGuidFormats, hex digits in either case and nothing around them.
	// Anything else returns false and sets OutGuid to the zero GUID.
	static bool Parse(std::string_view Text, FGuid& OutGuid);
	// As Parse, but accepts the given form only.
	static bool ParseExact(std::string_view Text, EGuidFormats Format, FGuid& OutGuid);

	[[nodiscard]] constexpr bool IsValid() const { return (A | B | C | D) != 0; }
	constexpr void Invalidate() { A = B = C = D = 0; }

	[[nodiscard]] std::string ToString(EGuidFormats Format = EGuidFormats::Digits) const;

	// Word by word, so lanes can be addressed by number as in HashString-style derivations.
	[[nodiscard]] constexpr uint32 operator[](int32 Index) const
	{
		return Index == 0 ? A : Index == 1 ? B : Index == 2 ? C : D;
	}

	// Ordering compares A, B, C, D as unsigned numbers, in that order.
	friend constexpr auto operator<=>(const FGuid&, const FGuid&) = default;
	friend constexpr bool operator==(const FGuid&, const FGuid&) = default;
};

// Low 32 bits of CityHash64 (v1.1) over the 16 bytes of A, B, C, D, each little-endian.
[[nodiscard]] uint32 GetTypeHash(const FGuid& Guid);
