/*
 * Pins the byte format of variable-length integers and the limits of their reader. Values are
 * written to a ByteBuffer, compared with fixed bytes and read back through a Cursor over that
 * buffer, while malformed input goes to a Cursor directly. Failures are checked through failed()
 * and error() after the read.
 */
#include "CrdtLib/wefta/encoding/ByteBuffer.h"
#include "CrdtLib/wefta/encoding/Cursor.h"
#include "tests/CrdtLib/wefta/TestBytes.h"

#include <gtest/gtest.h>

using namespace wefta;
using wefta::test::hex;
using wefta::test::to_hex;

TEST(VarInt, UnsignedWrites)
{
	struct Case
	{
		uint64_t value;
		const char* bytes;
	};
	// Seven bits per byte, lowest group first, high bit set while more follow: 300 is 2 * 128 +
	// 44, so 2C with the high bit gives AC, then 02.
	const Case cases[] = {
		{0, "00"},
		{127, "7F"},
		{128, "80 01"},
		{300, "AC 02"},
		{16384, "80 80 01"},
		{4294967295ull, "FF FF FF FF 0F"},
	};
	for (const Case& c : cases)
	{
		ByteBuffer out;
		out.write_var_uint(c.value);
		EXPECT_EQ(to_hex(out.bytes), to_hex(hex(c.bytes))) << c.value;
		Cursor in(out.span());
		EXPECT_EQ(in.read_var_u64(), c.value);
		EXPECT_FALSE(in.failed());
	}
}

TEST(VarInt, SignedWrites)
{
	struct Case
	{
		int64_t value;
		const char* bytes;
	};
	// The first byte gives bit 6 to the sign and keeps six value bits: for -300, 300 is 4 * 64 +
	// 44, so 2C + 40 + 80 gives EC, then 04.
	const Case cases[] = {
		{0, "00"},
		{1, "01"},
		{-1, "41"},
		{63, "3F"},
		{64, "80 01"},
		{-64, "C0 01"},
		{100, "A4 01"},
		{-300, "EC 04"},
		{9007199254740991, "BF FF FF FF FF FF FF 1F"},
	};
	for (const Case& c : cases)
	{
		ByteBuffer out;
		out.write_var_int(c.value);
		EXPECT_EQ(to_hex(out.bytes), to_hex(hex(c.bytes))) << c.value;
		Cursor in(out.span());
		EXPECT_EQ(in.read_var_i64(), c.value);
		EXPECT_FALSE(in.failed());
	}
	// A negative zero reads as zero.
	std::vector<uint8_t> nz = hex("40");
	Cursor in(nz);
	EXPECT_EQ(in.read_var_i64(), 0);
}

TEST(VarInt, ReadLimitsAndErrors)
{
	// Eleven bytes whose last has the high bit clear are accepted.
	std::vector<uint8_t> eleven = hex("80 80 80 80 80 80 80 80 80 80 01");
	Cursor ok(eleven);
	ok.read_var_u64();
	EXPECT_FALSE(ok.failed());

	std::vector<uint8_t> too_long = hex("80 80 80 80 80 80 80 80 80 80 80");
	Cursor bad(too_long);
	bad.read_var_u64();
	ASSERT_TRUE(bad.failed());
	EXPECT_EQ(bad.error(), ReadError::invalid_var_int());

	for (const char* truncated : {"80", "80 80"})
	{
		std::vector<uint8_t> bytes = hex(truncated);
		Cursor in(bytes);
		in.read_var_u32();
		ASSERT_TRUE(in.failed());
		EXPECT_EQ(in.error(), ReadError::end_of_buffer(1)) << truncated;
	}

	std::vector<uint8_t> signed_too_long = hex("C0 80 80 80 80 80 80 80 80 80 80");
	Cursor bad_signed(signed_too_long);
	bad_signed.read_var_i64();
	EXPECT_EQ(bad_signed.error(), ReadError::invalid_var_int());
}

TEST(VarInt, WideValuesFoldIntoNarrowReader)
{
	// 2^32 + 5 read by the 32-bit reader: the bits beyond the width are dropped.
	ByteBuffer out;
	out.write_var_uint((1ull << 32) + 5);
	Cursor in(out.span());
	EXPECT_EQ(in.read_var_u32(), 5u);
	EXPECT_FALSE(in.failed());
	// A small var-int above 255 is InvalidVarInt.
	std::vector<uint8_t> tag = hex("80 02");
	// These bytes decode to 2 * 128 = 256, the first value out of range.
	Cursor small(tag);
	small.read_small_var();
	EXPECT_EQ(small.error(), ReadError::invalid_var_int());
}

TEST(VarInt, ReadExactKeepsPositionOnShortInput)
{
	std::vector<uint8_t> bytes = hex("01 02 03");
	Cursor in(bytes);
	in.read_u8();
	in.read_exact(5);
	// The error carries the five bytes asked for, not the three that were lacking.
	EXPECT_EQ(in.error(), ReadError::end_of_buffer(5));
	EXPECT_EQ(in.position(), 1u);
}

// The word-at-a-time path (eight or more bytes left) and the byte loop (near the end) agree.
TEST(VarInt, BothReadPathsAgree)
{
	uint64_t state = 12345;
	for (int i = 0; i < 20000; ++i)
	{
		state = state * 6364136223846793005ull + 1442695040888963407ull;
		// The shift stays within 0 to 63, so it is defined and yields both short and long
		// encodings.
		const uint64_t value = state >> (state % 64);
		ByteBuffer out;
		out.write_var_uint(value);
		std::vector<uint8_t> exact = out.bytes;
		std::vector<uint8_t> padded = exact;
		// Ten spare bytes keep even a one-byte value on the word path.
		padded.resize(padded.size() + 10, 0);
		Cursor a(exact);
		Cursor b(padded);
		EXPECT_EQ(a.read_var_u64(), value);
		EXPECT_EQ(b.read_var_u64(), value);
		Cursor c(exact);
		Cursor d(padded);
		const uint32_t narrow = c.read_var_u32();
		EXPECT_EQ(d.read_var_u32(), narrow);
		// The narrow reader must consume the dropped high groups too, or the next read would start
		// mid-value.
		EXPECT_EQ(c.position(), exact.size());
		EXPECT_EQ(d.position(), exact.size());
		if (value <= 0xFFFFFFFFull)
		{
			EXPECT_EQ(narrow, value);
		}
	}
}
