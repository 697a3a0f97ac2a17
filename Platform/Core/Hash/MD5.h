// MD5 digests (through OpenSSL's libcrypto). Used for names made into ids, never for security.
#pragma once

#include "Platform/Core/CoreTypes.h"

#include <array>
#include <string>
#include <string_view>

struct FMD5
{
	using FDigest = std::array<uint8, 16>;

	static FDigest HashBytes(const void* Data, SIZE_T Length);

	// The digest of the text's UTF-8 bytes, without a terminating zero.
	static FDigest HashUtf8(std::string_view Text) { return HashBytes(Text.data(), Text.size()); }

	// 32 lower-case hex digits, as md5sum prints them.
	static std::string ToHex(const FDigest& Digest);
	static std::string HashUtf8ToHex(std::string_view Text) { return ToHex(HashUtf8(Text)); }
};
