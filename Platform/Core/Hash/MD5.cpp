/*
 * Digests a byte range in one libcrypto call and spells digests as hex text.
 */
#include "Platform/Core/Hash/MD5.h"

#include "Platform/Core/Misc/AssertionMacros.h"

#include <openssl/evp.h>

FMD5::FDigest FMD5::HashBytes(const void* Data, SIZE_T Length)
{
	FDigest Digest{};
	// Compared with the array size below, so a digest of another length counts as failure too.
	unsigned int DigestLength = 0;
	// Only a broken libcrypto installation can fail here.
	if (EVP_Digest(Data, Length, Digest.data(), &DigestLength, EVP_md5(), nullptr) != 1 || DigestLength != Digest.size())
	{
		LowLevelFatalError("MD5 digest failed in libcrypto");
	}
	return Digest;
}

std::string FMD5::ToHex(const FDigest& Digest)
{
	static constexpr char Digits[] = "0123456789abcdef";
	std::string Hex;
	Hex.reserve(Digest.size() * 2);
	for (const uint8 Byte : Digest)
	{
		// High nibble first: 0xA5 becomes "a5".
		Hex.push_back(Digits[Byte >> 4]);
		Hex.push_back(Digits[Byte & 0xF]);
	}
	return Hex;
}
