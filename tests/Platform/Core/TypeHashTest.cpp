/*
 * Fixes the exact results of the hash functions, so that a change of formula fails here even if
 * the new hash is just as good. A table covers combining, pointers, integers, enums and floating
 * point; a second test checks that the string types and the hasher object agree.
 */
#include "Platform/Core/Hash/TypeHash.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
	enum class ETestByteEnum : uint8
	{
		Seven = 7
	};

	enum class ETestSignedEnum : int16
	{
		// Widened to 32 bits with its sign this is 0xFFFFFFFF; widened without it, it would be
		// 0x0000FFFF.
		MinusOne = -1
	};

	struct FHashCase
	{
		const char* Name;
		uint32 Actual;
		uint32 Expected;
	};
}

// Expected values derived by hand from the formulas; the lookup2 ones with a separate script of the
// textbook mix(a, b, c) with b = 0x9E3779B9.
TEST(TypeHash, ValuesFollowTheFixedFormulas)
{
	// The larger of an unordered pair is multiplied by 23 and the smaller added, so (3, 5) and (5,
	// 3) both give 118. A 64-bit value adds its high half times 23 to its low half; double 1.0 has
	// a low half of zero, which leaves 0x3FF00000 * 23. Pointer 0x10 hashes like
	// MurmurFinalize32(1). Both zeros must hash alike because they compare equal.
	const FHashCase Cases[] = {
		{"HashCombine(0, 0)", HashCombine(0, 0), 0xBD49D10Du},
		{"HashCombine(1, 2)", HashCombine(1, 2), 0x763E8277u},
		{"HashCombine(DEADBEEF, 12345678)", HashCombine(0xDEADBEEFu, 0x12345678u), 0x76CDB869u},
		{"HashCombineFast(1, 2)", HashCombineFast(1, 2), 0x9E3779FAu},
		{"HashCombineFast(0, 0)", HashCombineFast(0, 0), 0x9E3779B9u},
		{"UnorderedPair(3, 5)", GetTypeHashUnorderedPair(3, 5), 5u * 23u + 3u},
		{"UnorderedPair(5, 3)", GetTypeHashUnorderedPair(5, 3), 5u * 23u + 3u},
		{"UnorderedPair wraps", GetTypeHashUnorderedPair(0xFFFFFFFFu, 1), 0xFFFFFFFFu * 23u + 1u},
		{"MurmurFinalize32(1)", MurmurFinalize32(1), 0x514E28B7u},
		{"PointerHash(null)", PointerHash(nullptr), 0u},
		{"PointerHash(0x10)", PointerHash(reinterpret_cast<const void*>(0x10)), 0x514E28B7u},
		{"PointerHash(0x12345678)", PointerHash(reinterpret_cast<const void*>(0x12345678)), 0x9ECDF954u},
		{"uint32 is itself", GetTypeHash(uint32{0xCAFEF00Du}), 0xCAFEF00Du},
		{"int32 -1 sign-extends", GetTypeHash(int32{-1}), 0xFFFFFFFFu},
		{"int8 -2 sign-extends", GetTypeHash(int8{-2}), 0xFFFFFFFEu},
		{"uint8 is itself", GetTypeHash(uint8{200}), 200u},
		{"uint64 low + high * 23", GetTypeHash(uint64{0x0000000100000002ull}), 2u + 23u},
		{"int64 -1", GetTypeHash(int64{-1}), 0xFFFFFFFFu + 0xFFFFFFFFu * 23u},
		{"enum by underlying value", GetTypeHash(ETestByteEnum::Seven), 7u},
		{"signed enum sign-extends", GetTypeHash(ETestSignedEnum::MinusOne), 0xFFFFFFFFu},
		{"float 1.0 bit pattern", GetTypeHash(1.0f), 0x3F800000u},
		{"float -0 as +0", GetTypeHash(-0.0f), GetTypeHash(0.0f)},
		{"double 1.0 folds its bits", GetTypeHash(1.0), 0x3FF00000u * 23u},
		{"double -0 as +0", GetTypeHash(-0.0), GetTypeHash(0.0)},
	};
	for (const FHashCase& Case : Cases)
	{
		EXPECT_EQ(Case.Actual, Case.Expected) << Case.Name;
	}
}

TEST(TypeHash, StringHashIsCaseSensitiveAndStable)
{
	const std::string Text = "UnitPart";
	// The same characters must hash alike whether they are owned or viewed, or a lookup by view
	// would miss a string key.
	EXPECT_EQ(GetTypeHash(Text), GetTypeHash(std::string_view("UnitPart")));
	EXPECT_NE(GetTypeHash(Text), GetTypeHash(std::string("unitpart")));
	EXPECT_EQ(GetTypeHash(std::string()), GetTypeHash(std::string_view()));
	EXPECT_EQ(FTypeHasher()(Text), GetTypeHash(Text));
}
