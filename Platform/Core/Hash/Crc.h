// The CRC-32 hashes the application keys and persists values with.
#pragma once

#include "Platform/Core/CoreTypes.h"

#include <string_view>

struct FCrc
{
	// The standard CRC-32 (reflected polynomial 0xEDB88320, the one of zlib and PNG). Crc is the value of
	// the bytes before these, so hashing in pieces gives the hash of the whole: the pre- and post-inversion
	// happen inside, and the hash of "123456789" from 0 is 0xCBF43926.
	static uint32 MemCrc32(const void* Data, SIZE_T Length, uint32 Crc = 0);

	// The legacy case-insensitive string hash whose values enter persisted ids ("UnitPart" gives
	// 0x3B90641B). Over the UTF-16 code units of the text, each upper-cased when ASCII and fed low byte
	// then high byte: Hash = (Hash >> 8) ^ Table[(Hash ^ Byte) & 0xFF], from 0 and without inversion,
	// where Table is the non-reflected table of the polynomial 0x04C11DB7.
	static uint32 Strihash_DEPRECATED(std::string_view Text);
};
