#include "Platform/Core/Guid.h"

#include <array>
#include <random>

namespace
{
	// Every text form is a pattern of literal characters and 32 hex digit places ('X') that hold the
	// digits of A, B, C, D in order, so one walk reads and one walk writes them all.
	struct FGuidPattern
	{
		EGuidFormats Format;
		std::string_view Pattern;
		bool bLowerCase;
	};

	constexpr std::array<FGuidPattern, 8> Patterns = {{
		{EGuidFormats::Digits, "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX", false},
		{EGuidFormats::DigitsLower, "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX", true},
		{EGuidFormats::DigitsWithHyphens, "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX", false},
		{EGuidFormats::DigitsWithHyphensLower, "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX", true},
		{EGuidFormats::DigitsWithHyphensInBraces, "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", false},
		{EGuidFormats::DigitsWithHyphensInParentheses, "(XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX)", false},
		{EGuidFormats::HexValuesInBraces, "{0xXXXXXXXX,0xXXXX,0xXXXX,{0xXX,0xXX,0xXX,0xXX,0xXX,0xXX,0xXX,0xXX}}", false},
		{EGuidFormats::UniqueObjectGuid, "XXXXXXXX-XXXXXXXX-XXXXXXXX-XXXXXXXX", false},
	}};

	const FGuidPattern& PatternOf(EGuidFormats Format)
	{
		for (const FGuidPattern& Entry : Patterns)
		{
			if (Entry.Format == Format)
			{
				return Entry;
			}
		}
		return Patterns[0];
	}

	constexpr int32 HexValue(char Character)
	{
		if (Character >= '0' && Character <= '9')
		{
			return Character - '0';
		}
		if (Character >= 'A' && Character <= 'F')
		{
			return Character - 'A' + 10;
		}
		if (Character >= 'a' && Character <= 'f')
		{
			return Character - 'a' + 10;
		}
		return -1;
	}

	// Each byte's hex value, or 0xFF for a byte that is no hex digit.
	constexpr std::array<uint8, 256> HexTable = []
	{
		std::array<uint8, 256> Table{};
		for (int32 Byte = 0; Byte < 256; ++Byte)
		{
			const int32 Value = HexValue(static_cast<char>(Byte));
			Table[static_cast<std::size_t>(Byte)] = Value < 0 ? uint8(0xFF) : static_cast<uint8>(Value);
		}
		return Table;
	}();

	// 32 hex digits in either letter case, as the Digits pattern reads them.
	bool ParseDigits(std::string_view Text, FGuid& OutGuid)
	{
		uint32 Words[4] = {0, 0, 0, 0};
		uint32 Invalid = 0;
		for (std::size_t Index = 0; Index < 32; ++Index)
		{
			const uint32 Value = HexTable[static_cast<uint8>(Text[Index])];
			Invalid |= Value;
			Words[Index / 8] = (Words[Index / 8] << 4) | (Value & 0xF);
		}
		if ((Invalid & 0xF0) != 0)
		{
			OutGuid.Invalidate();
			return false;
		}
		OutGuid = FGuid(Words[0], Words[1], Words[2], Words[3]);
		return true;
	}

	bool MatchPattern(std::string_view Text, std::string_view Pattern, FGuid& OutGuid)
	{
		if (Text.size() != Pattern.size())
		{
			return false;
		}
		uint32 Words[4] = {0, 0, 0, 0};
		int32 Digit = 0;
		for (std::size_t Index = 0; Index < Pattern.size(); ++Index)
		{
			if (Pattern[Index] != 'X')
			{
				if (Text[Index] != Pattern[Index])
				{
					return false;
				}
				continue;
			}
			const int32 Value = HexValue(Text[Index]);
			if (Value < 0)
			{
				return false;
			}
			Words[Digit / 8] = (Words[Digit / 8] << 4) | static_cast<uint32>(Value);
			++Digit;
		}
		OutGuid = FGuid(Words[0], Words[1], Words[2], Words[3]);
		return true;
	}
}

FGuid FGuid::NewGuid()
{
	// One draw from the system's entropy source per thread seeds a fast generator; reading
	// the entropy source for every id made id-heavy work (opening a project) slow.
	thread_local std::mt19937_64 Generator = []
	{
		std::random_device Device;
		std::seed_seq Seed{Device(), Device(), Device(), Device(), Device(), Device(), Device(), Device()};
		return std::mt19937_64(Seed);
	}();
	FGuid Guid;
	while (!Guid.IsValid())
	{
		const uint64 High = Generator();
		const uint64 Low = Generator();
		Guid = FGuid(static_cast<uint32>(High >> 32), static_cast<uint32>(High), static_cast<uint32>(Low >> 32),
			static_cast<uint32>(Low));
	}
	return Guid;
}

bool FGuid::Parse(std::string_view Text, FGuid& OutGuid)
{
	// The plain 32 digits, the form every document and clipboard text holds, read without a pattern.
	if (Text.size() == 32)
	{
		return ParseDigits(Text, OutGuid);
	}
	for (const FGuidPattern& Entry : Patterns)
	{
		if (MatchPattern(Text, Entry.Pattern, OutGuid))
		{
			return true;
		}
	}
	OutGuid.Invalidate();
	return false;
}

bool FGuid::ParseExact(std::string_view Text, EGuidFormats Format, FGuid& OutGuid)
{
	if (MatchPattern(Text, PatternOf(Format).Pattern, OutGuid))
	{
		return true;
	}
	OutGuid.Invalidate();
	return false;
}

std::string FGuid::ToString(EGuidFormats Format) const
{
	const FGuidPattern& Entry = PatternOf(Format);
	const char* Digits = Entry.bLowerCase ? "0123456789abcdef" : "0123456789ABCDEF";
	const uint32 Words[4] = {A, B, C, D};
	std::string Text(Entry.Pattern);
	int32 Digit = 0;
	for (char& Character : Text)
	{
		if (Character == 'X')
		{
			const int32 Shift = 28 - 4 * (Digit % 8);
			Character = Digits[(Words[Digit / 8] >> Shift) & 0xF];
			++Digit;
		}
	}
	return Text;
}

uint32 GetTypeHash(const FGuid& Guid)
{
	// CityHash64 v1.1 over the 16 little-endian bytes of A, B, C, D (its path for 8 to 16 bytes),
	// worked on the words directly: the set and map lookups of the whole program hash GUIDs.
	constexpr uint64 K2 = 0x9ae16a3b2f90404fULL;
	constexpr uint64 Mul = K2 + 16 * 2;
	const auto Rotate = [](uint64 Value, int Shift) { return (Value >> Shift) | (Value << (64 - Shift)); };
	const uint64 First = (static_cast<uint64>(Guid.A) | (static_cast<uint64>(Guid.B) << 32)) + K2;
	const uint64 Second = static_cast<uint64>(Guid.C) | (static_cast<uint64>(Guid.D) << 32);
	const uint64 U = Rotate(Second, 37) * Mul + First;
	const uint64 V = (Rotate(First, 25) + Second) * Mul;
	uint64 X = (U ^ V) * Mul;
	X ^= X >> 47;
	uint64 Y = (V ^ X) * Mul;
	Y ^= Y >> 47;
	Y *= Mul;
	return static_cast<uint32>(Y);
}
