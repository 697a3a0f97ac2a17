// Bit operators for a scoped enum whose values are a bit set, as the engine's ENUM_CLASS_FLAGS.
#pragma once

#include <type_traits>

// Defines the bitwise operators by casting to the underlying type and back, so a scoped enum can
// hold combined flags, which the two templates below test. Expand it in the enum's own namespace,
// so that argument-dependent lookup finds the operators.
#define ENUM_CLASS_FLAGS(Enum) \
	constexpr Enum operator|(Enum A, Enum B) \
	{ \
		return static_cast<Enum>(static_cast<std::underlying_type_t<Enum>>(A) | static_cast<std::underlying_type_t<Enum>>(B)); \
	} \
	constexpr Enum operator&(Enum A, Enum B) \
	{ \
		return static_cast<Enum>(static_cast<std::underlying_type_t<Enum>>(A) & static_cast<std::underlying_type_t<Enum>>(B)); \
	} \
	constexpr Enum operator^(Enum A, Enum B) \
	{ \
		return static_cast<Enum>(static_cast<std::underlying_type_t<Enum>>(A) ^ static_cast<std::underlying_type_t<Enum>>(B)); \
	} \
	constexpr Enum operator~(Enum A) \
	{ \
		return static_cast<Enum>(~static_cast<std::underlying_type_t<Enum>>(A)); \
	} \
	constexpr Enum& operator|=(Enum& A, Enum B) { return A = A | B; } \
	constexpr Enum& operator&=(Enum& A, Enum B) { return A = A & B; } \
	constexpr Enum& operator^=(Enum& A, Enum B) { return A = A ^ B; }

template <typename Enum>
constexpr bool EnumHasAnyFlags(Enum Flags, Enum Contains)
{
	// One shared bit is enough: flags 5 against 3 leave 1, so the result is true. A zero Contains
	// gives false.
	return (static_cast<std::underlying_type_t<Enum>>(Flags) & static_cast<std::underlying_type_t<Enum>>(Contains)) != 0;
}

template <typename Enum>
constexpr bool EnumHasAllFlags(Enum Flags, Enum Contains)
{
	using Underlying = std::underlying_type_t<Enum>;
	// The whole of Contains must survive the mask: 5 against 3 leaves 1, not 3, so the result is
	// false. A zero Contains gives true.
	return (static_cast<Underlying>(Flags) & static_cast<Underlying>(Contains)) == static_cast<Underlying>(Contains);
}
