// Base64 with the standard alphabet and '=' padding (RFC 4648, section 4).
//
// Decoding is strict: the length must be a multiple of four, every character must be of the
// alphabet, and '=' may only fill the last one or two places of the text. No blanks or line
// breaks are skipped. Unused low bits in the last group are ignored, as most decoders do.
#pragma once

#include "Platform/Core/CoreTypes.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class EBase64Error : uint8
{
	None,
	BadLength,
	BadCharacter,
	BadPadding,
};

struct FBase64Decoded
{
	std::vector<uint8> Bytes;
	EBase64Error Error = EBase64Error::None;

	bool IsOk() const { return Error == EBase64Error::None; }
};

class FBase64
{
public:
	static std::string Encode(const uint8* Data, SIZE_T Size);
	static std::string Encode(const std::vector<uint8>& Bytes) { return Encode(Bytes.data(), Bytes.size()); }
	// The bytes of the text (UTF-8 as it is).
	static std::string Encode(std::string_view Text);

	// The decoded bytes, or no value when Text is not valid Base64.
	static std::optional<std::vector<uint8>> Decode(std::string_view Text);
	// As Decode, naming the first fault found (Bytes is then empty).
	static FBase64Decoded DecodeChecked(std::string_view Text);

	// The number of bytes a valid text of this length and padding decodes to; 0 for a length
	// that is not a multiple of four.
	static SIZE_T GetDecodedDataSize(std::string_view Text);
};
