/*
 * Pins the wire format of sync messages and awareness updates byte by byte. Encoding and decoding
 * are checked against the same hex strings, so a change made to both sides alike still fails.
 * Malformed input must give an exact ReadError, and the last test cuts valid input at each offset
 * to show that decoding reports an error.
 */
#include "CrdtLib/wefta/DeleteSet.h"
#include "CrdtLib/wefta/encoding/AnyCodec.h"
#include "CrdtLib/wefta/sync/SyncMessage.h"
#include "tests/CrdtLib/wefta/TestBytes.h"

#include <gtest/gtest.h>

using namespace wefta;
using wefta::test::hex;
using wefta::test::to_hex;

TEST(SyncMessage, Encode)
{
	struct Case
	{
		const char* name;
		SyncMessage message;
		const char* bytes;
	};
	StateVector sv;
	sv.set(5, 3);
	AwarenessUpdate presence;
	presence.set(5, {3, "null"});
	// The payload length precedes the payload: in "step 1" the 03 counts the bytes 01 05 03, which
	// are one entry, client 5, clock 3. An empty state vector still takes one byte, its zero
	// count, hence length 1.
	const Case cases[] = {
		{"step 1, empty", SyncMessage::sync_step1({}), "00 00 01 00"},
		{"step 1", SyncMessage::sync_step1(sv), "00 00 03 01 05 03"},
		{"step 2", SyncMessage::sync_step2(hex("00 00")), "00 01 02 00 00"},
		{"update", SyncMessage::update(hex("00 00")), "00 02 02 00 00"},
		{"awareness", SyncMessage::awareness_update(presence), "01 08 01 05 03 04 6E 75 6C 6C"},
		{"awareness query", SyncMessage::awareness_query(), "03"},
		{"auth granted", SyncMessage::auth(std::nullopt), "02 01"},
		{"auth denied", SyncMessage::auth(std::string("no")), "02 00 02 6E 6F"},
		{"custom", SyncMessage::custom(7, hex("AA BB")), "07 02 AA BB"},
		// Custom tags of 128 and more are written as a var-int, as the reader reads them.
		{"custom 200", SyncMessage::custom(200, hex("01")), "C8 01 01 01"},
	};
	for (const Case& c : cases)
	{
		EXPECT_EQ(to_hex(c.message.encode()), to_hex(hex(c.bytes))) << c.name;
		ReadResult<SyncMessage> back = SyncMessage::decode(hex(c.bytes));
		ASSERT_TRUE(back) << c.name << ": " << back.error().to_string();
		EXPECT_EQ(*back, c.message) << c.name;
	}
}

TEST(SyncMessage, DecodeCases)
{
	// The encoder writes 1 for granted, yet the decoder also takes 5 as granted, with no reason
	// attached.
	ReadResult<SyncMessage> granted = SyncMessage::decode(hex("02 05"));
	ASSERT_TRUE(granted);
	EXPECT_EQ(granted->kind, SyncMessageKind::Auth);
	EXPECT_FALSE(granted->auth_reason);

	// One message per call; trailing bytes stay for the caller.
	std::vector<uint8_t> two = hex("03 03");
	Cursor in(two);
	SyncMessage::decode(in);
	EXPECT_FALSE(in.failed());
	EXPECT_EQ(in.position(), 1u);

	// Update bytes are carried without being parsed.
	ReadResult<SyncMessage> opaque = SyncMessage::decode(hex("00 02 03 FF FF FF"));
	ASSERT_TRUE(opaque);
	EXPECT_EQ(opaque->payload, hex("FF FF FF"));

	// Client ids of a state vector are read at their full width.
	StateVector wide;
	// This id needs 53 bits, so reading it through a 32-bit integer would file the clock under
	// another client and the lookup below would miss it.
	wide.set((1ull << 53) - 1, 9);
	ReadResult<SyncMessage> big = SyncMessage::decode(SyncMessage::sync_step1(wide).encode());
	ASSERT_TRUE(big);
	EXPECT_EQ(big->state_vector.get((1ull << 53) - 1), 9u);

	struct Bad
	{
		const char* bytes;
		ReadError error;
	};
	// The number in end_of_buffer is the size of the read that failed, not the shortfall: "00 02
	// 05 00" announces five payload bytes, has one, and reports 5. The tag 80 02 is var-int 256,
	// too wide for a byte, whereas 200 is accepted above. The awareness clock 80 80 80 80 10 is
	// 2^32, one past the 32-bit maximum.
	const Bad bad[] = {
		{"00 03", ReadError::unexpected_value()},
		{"00", ReadError::end_of_buffer(1)},
		{"80 02", ReadError::invalid_var_int()},
		{"", ReadError::end_of_buffer(1)},
		{"00 02 05 00", ReadError::end_of_buffer(5)},
		{"00 00 02 01 05", ReadError::end_of_buffer(1)},
		// An awareness clock wider than 32 bits.
		{"01 09 01 05 80 80 80 80 10 01 61", ReadError::invalid_var_int()},
		{"01 04 05 05 03 00", ReadError::end_of_buffer(1)},
	};
	for (const Bad& c : bad)
	{
		ReadResult<SyncMessage> r = SyncMessage::decode(hex(c.bytes));
		ASSERT_FALSE(r) << c.bytes;
		EXPECT_EQ(r.error(), c.error) << c.bytes << " gave " << r.error().to_string();
	}
}

TEST(AwarenessUpdate, Codec)
{
	ReadResult<AwarenessUpdate> update = AwarenessUpdate::decode(hex("01 05 03 04 6E 75 6C 6C"));
	ASSERT_TRUE(update);
	ASSERT_EQ(update->clients.size(), 1u);
	EXPECT_EQ(update->clients[0].first, 5u);
	EXPECT_EQ(update->clients[0].second.clock, 3u);
	EXPECT_TRUE(update->clients[0].second.is_null());

	// Both entries name client 5; they collapse into one, which holds the second entry's clock 2
	// and "b".
	ReadResult<AwarenessUpdate> twice = AwarenessUpdate::decode(hex("02 05 01 01 61 05 02 01 62"));
	ASSERT_TRUE(twice);
	ASSERT_EQ(twice->clients.size(), 1u);
	EXPECT_EQ(twice->clients[0].second, (AwarenessEntry{2, "b"}));
	// The count says two clients but the bytes end after one, so the read of the next id fails.
	EXPECT_EQ(AwarenessUpdate::decode(hex("02 05 01 01 61")).error(), ReadError::end_of_buffer(1));
}

TEST(SyncError, DebugText)
{
	// The text shows just the detail that belongs to the kind: the read error, the reason or the
	// number.
	SyncError decoding{SyncErrorKind::DecodingError, ReadError::end_of_buffer(1), {}, {}, 0};
	EXPECT_EQ(decoding.to_string(), "DecodingError(EndOfBuffer(1))");
	SyncError denied{SyncErrorKind::PermissionDenied, {}, {}, "no", 0};
	EXPECT_EQ(denied.to_string(), "PermissionDenied { reason: \"no\" }");
	SyncError unsupported{SyncErrorKind::Unsupported, {}, {}, {}, 9};
	EXPECT_EQ(unsupported.to_string(), "Unsupported(9)");
	EXPECT_EQ(ReadError::invalid_var_int().to_string(), "InvalidVarInt");
}

// Every proper prefix of a valid message or value is an error, never a crash.
TEST(Decoders, TruncationAtEveryOffset)
{
	AwarenessUpdate presence;
	presence.set(77, {4, "{\"user\":\"x\"}"});
	const std::vector<std::vector<uint8_t>> messages = {
		SyncMessage::sync_step1({}).encode(),
		SyncMessage::sync_step2(hex("01 01 05 00 24 01 04 72 6F 6F 74 01 6B 02 61 62 00")).encode(),
		SyncMessage::awareness_update(presence).encode(),
		SyncMessage::auth(std::string("reason")).encode(),
		SyncMessage::custom(9, hex("01 02 03")).encode(),
	};
	for (const std::vector<uint8_t>& bytes : messages)
	{
		for (size_t cut = 0; cut < bytes.size(); ++cut)
		{
			// The prefix gets a buffer of its own, so that a read past the cut leaves the buffer
			// instead of quietly finding the remaining bytes.
			std::vector<uint8_t> prefix(bytes.begin(), bytes.begin() + static_cast<ptrdiff_t>(cut));
			EXPECT_FALSE(SyncMessage::decode(prefix)) << to_hex(bytes) << " cut at " << cut;
		}
		EXPECT_TRUE(SyncMessage::decode(bytes));
	}

	const std::vector<std::vector<uint8_t>> values = {
		hex("75 02 7D 01 77 01 61"),
		hex("76 01 01 61 75 01 7B 3F B9 99 99 99 99 99 9A"),
		hex("7A 00 00 00 00 00 00 00 01"),
	};
	for (const std::vector<uint8_t>& bytes : values)
	{
		for (size_t cut = 0; cut < bytes.size(); ++cut)
		{
			std::vector<uint8_t> prefix(bytes.begin(), bytes.begin() + static_cast<ptrdiff_t>(cut));
			EXPECT_FALSE(encoding::decode_any(prefix)) << to_hex(bytes) << " cut at " << cut;
		}
	}

	const std::vector<uint8_t> deletes = hex("02 07 02 00 02 05 01 09 01 03 04");
	for (size_t cut = 0; cut < deletes.size(); ++cut)
	{
		std::vector<uint8_t> prefix(deletes.begin(), deletes.begin() + static_cast<ptrdiff_t>(cut));
		EXPECT_FALSE(DeleteSet::decode(prefix)) << cut;
	}
}
