/*
 * Tests Base64 encoding and decoding against published vectors, malformed input and OpenSSL. Valid
 * text must survive in both directions and report its decoded size correctly. Malformed text must
 * give a specific error from the checked decoder, no bytes, and no value from the plain one.
 * Seeded random buffers of 0 to 299 bytes then cover all three padding cases.
 */
#include "Platform/Json/Base64.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <random>
#include <string>
#include <vector>

namespace
{
std::string ToText(const std::vector<uint8>& Bytes)
{
	return std::string(Bytes.begin(), Bytes.end());
}
} // namespace

// RFC 4648, section 10.
TEST(Base64, MatchesThePublishedVectors)
{
	struct FCase
	{
		const char* Text;
		const char* Encoded;
	};
	const FCase Cases[] = {
		{"", ""},
		{"f", "Zg=="},
		{"fo", "Zm8="},
		{"foo", "Zm9v"},
		{"foob", "Zm9vYg=="},
		{"fooba", "Zm9vYmE="},
		{"foobar", "Zm9vYmFy"},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(FBase64::Encode(std::string_view(Case.Text)), Case.Encoded);
		const std::optional<std::vector<uint8>> Decoded = FBase64::Decode(Case.Encoded);
		ASSERT_TRUE(Decoded.has_value()) << Case.Encoded;
		EXPECT_EQ(ToText(*Decoded), Case.Text);
		EXPECT_EQ(FBase64::GetDecodedDataSize(Case.Encoded), std::string_view(Case.Text).size());
	}
	// Splits into the six-bit values 62, 63, 62 and 63, so it reaches the two characters of the
	// standard alphabet that are neither letters nor digits.
	const std::vector<uint8> AllHigh = {0xFB, 0xFF, 0xBF};
	EXPECT_EQ(FBase64::Encode(AllHigh), "+/+/");
}

TEST(Base64, RefusesMalformedText)
{
	struct FCase
	{
		std::string Encoded;
		EBase64Error Error;
	};
	// The order of the checks shows in the errors: a text whose length is not a multiple of four
	// reports BadLength even if it also holds a space or line break. The entry with a zero byte
	// passes its length explicitly, since a plain literal would end there.
	const FCase Cases[] = {
		{"Z", EBase64Error::BadLength},
		{"Zg", EBase64Error::BadLength},
		{"Zg=", EBase64Error::BadLength},
		{"Zm9vY", EBase64Error::BadLength},
		{"Zm9v\n", EBase64Error::BadLength},
		{"Zm9v Zg==", EBase64Error::BadLength},
		{"Zm9-", EBase64Error::BadCharacter},
		{"Zm9_", EBase64Error::BadCharacter},
		{"Zm 9", EBase64Error::BadCharacter},
		{"Zm9v\r\nZg==", EBase64Error::BadLength},
		{"Zm\xC3\xA9", EBase64Error::BadCharacter},
		{std::string("Zm9\0", 4), EBase64Error::BadCharacter},
		{"Zg=a", EBase64Error::BadPadding},
		{"Z===", EBase64Error::BadPadding},
		{"====", EBase64Error::BadPadding},
		{"Zg==Zm8=", EBase64Error::BadPadding},
		{"=Zm8", EBase64Error::BadPadding},
	};
	for (const FCase& Case : Cases)
	{
		const FBase64Decoded Result = FBase64::DecodeChecked(Case.Encoded);
		EXPECT_EQ(Result.Error, Case.Error) << Case.Encoded;
		EXPECT_TRUE(Result.Bytes.empty()) << Case.Encoded;
		EXPECT_FALSE(FBase64::Decode(Case.Encoded).has_value()) << Case.Encoded;
	}
	// Unused low bits of the last group are ignored, as most decoders do.
	ASSERT_TRUE(FBase64::Decode("Zh==").has_value());
	// The first two characters carry 12 bits, of which the byte takes eight. The last four are
	// 0001 here and 0000 in the canonical "Zg==", and both give "f".
	EXPECT_EQ(ToText(*FBase64::Decode("Zh==")), "f");
}

// OpenSSL's block coder is an independent encoder; its decoder keeps the padding bytes, so
// only the encoding is compared and our decoder must invert it.
TEST(Base64, AgreesWithOpenSsl)
{
	std::mt19937 Random(11);
	for (int32 Size = 0; Size < 300; ++Size)
	{
		std::vector<uint8> Bytes(static_cast<SIZE_T>(Size));
		for (uint8& Byte : Bytes)
		{
			Byte = static_cast<uint8>(Random());
		}
		// Four characters for each started group of three bytes, plus one for the terminating zero
		// that OpenSSL writes. Size 4 needs 2 * 4 + 1 = 9.
		std::string Oracle(static_cast<SIZE_T>((Size + 2) / 3 * 4 + 1), '\0');
		const int Written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(Oracle.data()), Bytes.data(), Size);
		// The returned length leaves out the terminating zero, so this trims it before the
		// comparison.
		Oracle.resize(static_cast<SIZE_T>(Written));

		EXPECT_EQ(FBase64::Encode(Bytes), Oracle) << Size;
		const std::optional<std::vector<uint8>> Decoded = FBase64::Decode(Oracle);
		ASSERT_TRUE(Decoded.has_value()) << Size;
		EXPECT_EQ(*Decoded, Bytes) << Size;
		EXPECT_EQ(FBase64::GetDecodedDataSize(Oracle), static_cast<SIZE_T>(Size));
	}
}
