// 32-bit hashes of plain values and the two ways of combining them.
//
// These values pick buckets in TSet/TMap and, where the application derives identifiers from them,
// end up in documents: the formulas below are fixed and must not change.
#pragma once

#include "Platform/Core/CoreTypes.h"

#include <farmhash.h>

#include <bit>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

// Bob Jenkins' lookup2 mix of (A, golden ratio, C); returns the mixed C. Not commutative.
[[nodiscard]] constexpr uint32 HashCombine(uint32 A, uint32 C)
{
	uint32 B = 0x9E3779B9u;
	A -= C;
	A ^= C >> 13;
	B -= C;
	B -= A;
	B ^= A << 8;
	C -= A;
	C -= B;
	C ^= B >> 13;
	A -= B;
	A -= C;
	A ^= C >> 12;
	B -= C;
	B -= A;
	B ^= A << 16;
	C -= A;
	C -= B;
	C ^= B >> 5;
	A -= B;
	A -= C;
	A ^= C >> 3;
	B -= C;
	B -= A;
	B ^= A << 10;
	C -= A;
	C -= B;
	C ^= B >> 15;
	return C;
}

// The cheap combination: A xor (B + golden ratio + (A << 6) + (A >> 2)).
[[nodiscard]] constexpr uint32 HashCombineFast(uint32 A, uint32 B)
{
	return A ^ (B + 0x9E3779B9u + (A << 6) + (A >> 2));
}

// Hash of two values that must not depend on their order: 23 * larger + smaller.
[[nodiscard]] constexpr uint32 GetTypeHashUnorderedPair(uint32 A, uint32 B)
{
	return A > B ? A * 23u + B : B * 23u + A;
}

// The 32-bit MurmurHash3 finaliser.
[[nodiscard]] constexpr uint32 MurmurFinalize32(uint32 Hash)
{
	Hash ^= Hash >> 16;
	Hash *= 0x85EBCA6Bu;
	Hash ^= Hash >> 13;
	Hash *= 0xC2B2AE35u;
	Hash ^= Hash >> 16;
	return Hash;
}

// Address shifted right by 4 (allocations are 16-byte aligned), low 32 bits, Murmur finaliser.
[[nodiscard]] inline uint32 PointerHash(const void* Key)
{
	return MurmurFinalize32(static_cast<uint32>(reinterpret_cast<std::uintptr_t>(Key) >> 4));
}

// Integers up to 32 bits are their own hash (signed values sign-extended to 32 bits);
// 64-bit values fold as low + high * 23.
template <typename T>
	requires std::is_integral_v<T>
[[nodiscard]] constexpr uint32 GetTypeHash(T Value)
{
	if constexpr (sizeof(T) <= 4)
	{
		return static_cast<uint32>(Value);
	}
	else
	{
		const uint64 Bits = static_cast<uint64>(Value);
		return static_cast<uint32>(Bits) + static_cast<uint32>(Bits >> 32) * 23u;
	}
}

template <typename T>
	requires std::is_enum_v<T>
[[nodiscard]] constexpr uint32 GetTypeHash(T Value)
{
	return GetTypeHash(static_cast<std::underlying_type_t<T>>(Value));
}

// Floating values hash their bit pattern; -0 hashes as +0 so that keys comparing equal share a bucket.
[[nodiscard]] constexpr uint32 GetTypeHash(float Value)
{
	return Value == 0.0f ? 0u : std::bit_cast<uint32>(Value);
}

[[nodiscard]] constexpr uint32 GetTypeHash(double Value)
{
	return Value == 0.0 ? 0u : GetTypeHash(std::bit_cast<uint64>(Value));
}

template <typename T>
[[nodiscard]] inline uint32 GetTypeHash(T* Value)
{
	return PointerHash(Value);
}

// A C string would otherwise hash its address; hash a std::string or std::string_view instead.
uint32 GetTypeHash(const char*) = delete;
uint32 GetTypeHash(char*) = delete;

// Case-sensitive: farmhash Fingerprint32 of the UTF-8 bytes (stable across machines and builds).
[[nodiscard]] inline uint32 GetTypeHash(std::string_view Value)
{
	return util::Fingerprint32(Value.data(), Value.size());
}

[[nodiscard]] inline uint32 GetTypeHash(const std::string& Value)
{
	return GetTypeHash(std::string_view(Value));
}

// Adapter for the standard containers: std::unordered_map<FGuid, V, FTypeHasher>.
struct FTypeHasher
{
	template <typename T>
	std::size_t operator()(const T& Value) const
	{
		return GetTypeHash(Value);
	}
};
