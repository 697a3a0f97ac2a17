/*
 * Pins the results of the checksum and hash helpers: CRC-32 over bytes, a case-insensitive string
 * CRC, a case-insensitive container hash, and MD5. Most checks compare with fixed expected values,
 * so a change of algorithm shows up even if the code still agrees with itself. CRC-32 is also
 * compared with Boost over random input, and the container hash is tried inside a real set.
 */
#include "Platform/Core/Hash/Crc.h"
#include "Platform/Core/Hash/MD5.h"
#include "Platform/Core/Hash/StringHash.h"

#include <boost/crc.hpp>
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <unordered_set>
#include <vector>

namespace
{
// Leaves out the third argument of MemCrc32, so each checksum starts from the default value and
// not from an earlier part.
uint32 Crc(const std::string& Bytes)
{
	return FCrc::MemCrc32(Bytes.data(), Bytes.size());
}
}

// Published CRC-32 check values; the byte rows were checked with Python's zlib.crc32.
TEST(Crc, MemCrc32MatchesPublishedValues)
{
	const struct
	{
		// A std::string carries its own length, which the rows with zero bytes need. Built from a
		// bare literal, the row that starts with \x00 would be empty.
		std::string Bytes;
		uint32 Expected;
	} Cases[] = {
		{"", 0x00000000},
		{"a", 0xE8B7BE43},
		{"123456789", 0xCBF43926},
		{"The quick brown fox jumps over the lazy dog", 0x414FA339},
		{std::string("\x00\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B\x0C\x0D\x0E\x0F", 16), 0xCECEE288},
		// Two int32 cell coordinates (1, 2), little-endian: the shape of a grid cell key.
		{std::string("\x01\x00\x00\x00\x02\x00\x00\x00", 8), 0x0381177C},
	};
	for (const auto& Case : Cases)
	{
		EXPECT_EQ(Crc(Case.Bytes), Case.Expected) << Case.Bytes;
	}
}

TEST(Crc, MemCrc32MatchesBoostAndChains)
{
	std::mt19937 Random(11);
	for (int32 Iteration = 0; Iteration < 500; ++Iteration)
	{
		// Lengths run from 0 to 99, so empty input and lengths that are not a multiple of a word
		// are covered.
		std::vector<uint8> Bytes(Random() % 100);
		for (uint8& Byte : Bytes)
		{
			Byte = static_cast<uint8>(Random());
		}
		boost::crc_32_type Oracle;
		Oracle.process_bytes(Bytes.data(), Bytes.size());
		ASSERT_EQ(FCrc::MemCrc32(Bytes.data(), Bytes.size()), Oracle.checksum());

		// The value of the first part, passed on, gives the value of the whole.
		const SIZE_T Cut = Bytes.empty() ? 0 : Random() % Bytes.size();
		// Cut is below the length, so the second part has at least one byte unless the whole input
		// is empty. The empty case is handled apart because a remainder by zero is undefined. A
		// Cut of 0 also checks that an empty first part leaves the chain at its start value.
		const uint32 First = FCrc::MemCrc32(Bytes.data(), Cut);
		ASSERT_EQ(FCrc::MemCrc32(Bytes.data() + Cut, Bytes.size() - Cut, First), Oracle.checksum());
	}
}

// The values come from a separate Python transcription of the rule written in Crc.h; "UnitPart" enters
// persisted ids, so its value must never change.
TEST(Crc, StrihashValuesArePinned)
{
	const struct
	{
		const char* Text;
		uint32 Expected;
	} Cases[] = {
		{"", 0x00000000},
		{"a", 0x5DBAD7F4},
		{"A", 0x5DBAD7F4},
		{"UnitPart", 0x3B90641B},
		{"UNITPART", 0x3B90641B},
		{"unitpart", 0x3B90641B},
		{"None", 0x09AD2622},
		{"KeyPlan", 0xB480549D},
		{"\xC3\xA9", 0xFAD53083},
		{"\xF0\x9F\x98\x80", 0xD126802A},
	};
	// Rows that differ only in ASCII case must share one value, as the three spellings of
	// "UnitPart" do.
	for (const auto& Case : Cases)
	{
		EXPECT_EQ(FCrc::Strihash_DEPRECATED(Case.Text), Case.Expected) << Case.Text;
	}
}

TEST(StringHash, FoldsAsciiCaseOnly)
{
	EXPECT_EQ(GetTypeHashIgnoreCase("Level Name"), GetTypeHashIgnoreCase("LEVEL name"));
	// These are the UTF-8 bytes of a capital and a small e with acute accent. They stay different
	// because folding covers A to Z only.
	EXPECT_NE(GetTypeHashIgnoreCase("\xC3\x89"), GetTypeHashIgnoreCase("\xC3\xA9"));
	EXPECT_NE(GetTypeHashIgnoreCase("ab"), GetTypeHashIgnoreCase("ba"));

	// The hash and the equality must fold alike, since an unordered set expects keys that compare
	// equal to have equal hashes.
	std::unordered_set<std::string, FStringIgnoreCaseHash, FStringIgnoreCaseEqual> Keys;
	EXPECT_TRUE(Keys.insert("bfcoreapp").second);
	EXPECT_FALSE(Keys.insert("BFCoreApp").second);
	EXPECT_TRUE(Keys.insert("bfutil").second);
	EXPECT_TRUE(Keys.insert("\xC3\x89").second);
	EXPECT_TRUE(Keys.insert("\xC3\xA9").second);
	// Five inserts leave four keys: the second spelling of the first name is refused, and the two
	// accented letters count separately.
	EXPECT_EQ(Keys.size(), 4u);
}

// RFC 1321 test suite, plus UTF-8 rows checked with coreutils md5sum (printf '...' | md5sum).
TEST(MD5, MatchesPublishedDigests)
{
	const struct
	{
		const char* Text;
		const char* ExpectedHex;
	} Cases[] = {
		{"", "d41d8cd98f00b204e9800998ecf8427e"},
		{"a", "0cc175b9c0f1b6a831c399e269772661"},
		{"abc", "900150983cd24fb0d6963f7d28e17f72"},
		{"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
		{"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
		{"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
		{"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
			"57edf4a22be3c955ac49da2e2107b67a"},
		{"New Key Plan", "aac1eebb2c3a61636927fabe4a9a3000"},
		{"\xC3\xA9t\xC3\xA9 \xF0\x9F\x98\x80", "23174f4792f4ac4d52c8238082ac4627"},
	};
	for (const auto& Case : Cases)
	{
		EXPECT_EQ(FMD5::HashUtf8ToHex(Case.Text), Case.ExpectedHex) << Case.Text;
	}
}

TEST(MD5, DigestBytesAreInOutputOrder)
{
	const FMD5::FDigest Digest = FMD5::HashUtf8("abc");
	EXPECT_EQ(Digest[0], 0x90);
	EXPECT_EQ(Digest[1], 0x01);
	EXPECT_EQ(Digest[15], 0x72);
	// The explicit length keeps the zero byte and the b after it. A hash that stopped at the zero
	// would give the digest of "a".
	const std::string WithZero("a\0b", 3);
	EXPECT_NE(FMD5::HashUtf8(WithZero), FMD5::HashUtf8("a"));
}
