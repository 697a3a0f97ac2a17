/*
 * Both hashes feed their input byte by byte through a 256-entry table built at compile time, one
 * table for each bit order.
 */
#include "Platform/Core/Hash/Crc.h"

#include "Platform/Core/String/StringUtils.h"
#include "Platform/Core/String/Utf8.h"

#include <array>

namespace
{
constexpr std::array<uint32, 256> MakeReflectedTable()
{
	std::array<uint32, 256> Table{};
	for (uint32 Index = 0; Index < 256; ++Index)
	{
		uint32 Value = Index;
		for (int32 Bit = 0; Bit < 8; ++Bit)
		{
			Value = (Value & 1) ? (Value >> 1) ^ 0xEDB88320u : Value >> 1;
		}
		Table[Index] = Value;
	}
	return Table;
}

// Index sits in the top byte and bits leave to the left, so entry 1 becomes 0x04C11DB7 on the
// eighth step.
constexpr std::array<uint32, 256> MakeNonReflectedTable()
{
	std::array<uint32, 256> Table{};
	for (uint32 Index = 0; Index < 256; ++Index)
	{
		uint32 Value = Index << 24;
		for (int32 Bit = 0; Bit < 8; ++Bit)
		{
			Value = (Value & 0x80000000u) ? (Value << 1) ^ 0x04C11DB7u : Value << 1;
		}
		Table[Index] = Value;
	}
	return Table;
}

constexpr std::array<uint32, 256> ReflectedTable = MakeReflectedTable();
constexpr std::array<uint32, 256> NonReflectedTable = MakeNonReflectedTable();
}

uint32 FCrc::MemCrc32(const void* Data, SIZE_T Length, uint32 Crc)
{
	const auto* Bytes = static_cast<const uint8*>(Data);
	// Undoes the closing inversion of the previous piece, so a chained call resumes its register;
	// zero Length returns Crc unchanged.
	Crc = ~Crc;
	for (SIZE_T Index = 0; Index < Length; ++Index)
	{
		Crc = (Crc >> 8) ^ ReflectedTable[(Crc ^ Bytes[Index]) & 0xFF];
	}
	return ~Crc;
}

uint32 FCrc::Strihash_DEPRECATED(std::string_view Text)
{
	uint32 Hash = 0;
	FUtf16UnitReader Reader(Text);
	char16_t Unit = 0;
	while (Reader.Next(Unit))
	{
		const char16_t Upper = Unit < 0x80 ? static_cast<char16_t>(FStringUtils::ToUpper(static_cast<char>(Unit))) : Unit;
		// The register shifts right although this table was built shifting left; using the
		// reflected table would change persisted ids.
		Hash = (Hash >> 8) ^ NonReflectedTable[(Hash ^ (Upper & 0xFF)) & 0xFF];
		Hash = (Hash >> 8) ^ NonReflectedTable[(Hash ^ (Upper >> 8)) & 0xFF];
	}
	return Hash;
}
