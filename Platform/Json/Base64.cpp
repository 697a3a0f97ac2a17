/*
 * Converts bytes to padded Base64 text and back, three bytes against four characters of six bits
 * each. Decoding checks the whole text before it writes a byte, so a failed decode carries no
 * partial output. Decode is DecodeChecked with the error name dropped. The decode table is built
 * from the very alphabet the encoder indexes, so the two directions agree.
 */
#include "Platform/Json/Base64.h"

#include <array>

namespace
{
constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr uint8 NotInAlphabet = 0xFF;

// Inverts Alphabet at compile time. The fill must come first: a zero entry would read as 'A',
// while 0xFF lies outside the values 0 to 63.
constexpr std::array<uint8, 256> MakeDecodeTable()
{
	std::array<uint8, 256> Table{};
	for (uint8& Entry : Table)
	{
		Entry = NotInAlphabet;
	}
	for (uint8 Value = 0; Value < 64; ++Value)
	{
		Table[static_cast<uint8>(Alphabet[Value])] = Value;
	}
	return Table;
}

constexpr std::array<uint8, 256> DecodeTable = MakeDecodeTable();
} // namespace

std::string FBase64::Encode(const uint8* Data, SIZE_T Size)
{
	std::string Out;
	// Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
	Out.reserve((Size + 2) / 3 * 4);
	SIZE_T Index = 0;
	for (; Index + 3 <= Size; Index += 3)
	{
		const uint32 Group = (uint32(Data[Index]) << 16) | (uint32(Data[Index + 1]) << 8) | uint32(Data[Index + 2]);
		Out += Alphabet[(Group >> 18) & 0x3F];
		Out += Alphabet[(Group >> 12) & 0x3F];
		Out += Alphabet[(Group >> 6) & 0x3F];
		Out += Alphabet[Group & 0x3F];
	}
	const SIZE_T Remaining = Size - Index;
	if (Remaining > 0)
	{
		// A single byte left over fills two characters, the second with four zero low bits: 0x4D
		// becomes "TQ==".
		const uint32 Group = (uint32(Data[Index]) << 16) | (Remaining == 2 ? uint32(Data[Index + 1]) << 8 : 0u);
		Out += Alphabet[(Group >> 18) & 0x3F];
		Out += Alphabet[(Group >> 12) & 0x3F];
		Out += Remaining == 2 ? Alphabet[(Group >> 6) & 0x3F] : '=';
		Out += '=';
	}
	return Out;
}

std::string FBase64::Encode(std::string_view Text)
{
	return Encode(reinterpret_cast<const uint8*>(Text.data()), Text.size());
}

SIZE_T FBase64::GetDecodedDataSize(std::string_view Text)
{
	if (Text.size() % 4 != 0)
	{
		return 0;
	}
	// Characters are not checked here. A non-empty text has at least four by now, so looking two
	// back stays inside it.
	SIZE_T Padding = 0;
	if (!Text.empty() && Text[Text.size() - 1] == '=')
	{
		Padding = Text[Text.size() - 2] == '=' ? 2 : 1;
	}
	return Text.size() / 4 * 3 - Padding;
}

FBase64Decoded FBase64::DecodeChecked(std::string_view Text)
{
	FBase64Decoded Result;
	if (Text.size() % 4 != 0)
	{
		Result.Error = EBase64Error::BadLength;
		return Result;
	}
	SIZE_T Padding = 0;
	// A third '=' is left among the data characters, where the check below reports it as
	// BadPadding.
	while (Padding < 2 && Padding < Text.size() && Text[Text.size() - 1 - Padding] == '=')
	{
		++Padding;
	}
	const SIZE_T DataCharacters = Text.size() - Padding;
	for (SIZE_T Index = 0; Index < DataCharacters; ++Index)
	{
		if (DecodeTable[static_cast<uint8>(Text[Index])] == NotInAlphabet)
		{
			Result.Error = Text[Index] == '=' ? EBase64Error::BadPadding : EBase64Error::BadCharacter;
			return Result;
		}
	}
	Result.Bytes.reserve(Text.size() / 4 * 3 - Padding);
	for (SIZE_T Index = 0; Index < Text.size(); Index += 4)
	{
		uint32 Group = 0;
		SIZE_T Present = 0;
		for (SIZE_T Offset = 0; Offset < 4; ++Offset)
		{
			const SIZE_T At = Index + Offset;
			// Shifting for padded places too keeps the data at the top: "TQ==" gives 0x4D0000 with
			// Present 2, hence one byte.
			Group <<= 6;
			if (At < DataCharacters)
			{
				Group |= DecodeTable[static_cast<uint8>(Text[At])];
				++Present;
			}
		}
		Result.Bytes.push_back(static_cast<uint8>(Group >> 16));
		if (Present >= 3)
		{
			Result.Bytes.push_back(static_cast<uint8>(Group >> 8));
		}
		if (Present == 4)
		{
			Result.Bytes.push_back(static_cast<uint8>(Group));
		}
	}
	return Result;
}

std::optional<std::vector<uint8>> FBase64::Decode(std::string_view Text)
{
	FBase64Decoded Result = DecodeChecked(Text);
	if (!Result.IsOk())
	{
		return std::nullopt;
	}
	return std::move(Result.Bytes);
}
