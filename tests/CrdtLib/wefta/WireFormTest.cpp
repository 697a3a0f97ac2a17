/*
 * Pins the byte layout of update pieces against hand-written hex: type references, moves, item
 * contents, sub-document options, item slices and the column encoders. Decoding tests turn hex
 * into bytes, decode them and compare fields or the exact ReadError; encoding tests write into a
 * ByteBuffer and compare its hex. For moves the encoded bytes also go back through the decoder.
 * The tests share helpers but no state, so they can run in any order.
 */
#include "CrdtLib/wefta/Branch.h"
#include "CrdtLib/wefta/Item.h"
#include "CrdtLib/wefta/Move.h"
#include "CrdtLib/wefta/Slice.h"
#include "CrdtLib/wefta/TypeRef.h"
#include "CrdtLib/wefta/encoding/AnyCodec.h"
#include "CrdtLib/wefta/updates/ColumnUpdateEncoder.h"
#include "tests/CrdtLib/wefta/TestBytes.h"

#include <gtest/gtest.h>

using namespace wefta;
using wefta::test::hex;
using wefta::test::to_hex;

namespace
{
	// Joins two error styles: ItemContent::decode returns a value even for bad input and leaves
	// the error in the cursor, so the cursor must be asked before the content is used.
	ReadResult<ItemContent> decode_content(const std::vector<uint8_t>& bytes, uint8_t info)
	{
		Cursor in(bytes);
		ItemContent content = ItemContent::decode(in, info);
		if (in.failed())
		{
			return fail(in.error());
		}
		return content;
	}

	// Both offsets are inclusive, so 0 to 1 covers two clocks; in strings they count UTF-16 units.
	std::string encoded(const ItemContent& content, uint32_t start, uint32_t end)
	{
		ByteBuffer out;
		content.encode(out, start, end);
		return to_hex(out.bytes);
	}
}

TEST(TypeRef, Decode)
{
	struct Case
	{
		const char* bytes;
		TypeTag tag;
	};
	// These tags are complete in one byte; 03 and 07 carry a payload and are checked below.
	const Case ok[] = {
		{"00", TypeTag::Array}, {"01", TypeTag::Map}, {"02", TypeTag::Text}, {"04", TypeTag::XmlFragment},
		{"05", TypeTag::XmlHook}, {"06", TypeTag::XmlText}, {"09", TypeTag::SubDoc}, {"0F", TypeTag::Undefined},
	};
	for (const Case& c : ok)
	{
		ReadResult<TypeRef> r = TypeRef::decode(hex(c.bytes));
		ASSERT_TRUE(r) << c.bytes;
		EXPECT_EQ(r->tag, c.tag) << c.bytes;
	}

	ReadResult<TypeRef> element = TypeRef::decode(hex("03 03 64 69 76"));
	ASSERT_TRUE(element);
	EXPECT_EQ(element->name, "div");

	// A flags byte follows tag 07: 1 means two ids follow, 2 puts the start After, 4 puts the end
	// After. Here 06 is 2 + 4, so the one id (5, 3) serves both ends.
	ReadResult<TypeRef> single = TypeRef::decode(hex("07 06 05 03"));
	ASSERT_TRUE(single);
	EXPECT_EQ(single->link->quote_start, (StickyIndex{IndexScope::relative({5, 3}), Assoc::After}));
	EXPECT_EQ(single->link->quote_end, (StickyIndex{IndexScope::relative({5, 3}), Assoc::After}));

	ReadResult<TypeRef> range = TypeRef::decode(hex("07 01 05 03 05 07"));
	ASSERT_TRUE(range);
	EXPECT_EQ(range->link->quote_start, (StickyIndex{IndexScope::relative({5, 3}), Assoc::Before}));
	EXPECT_EQ(range->link->quote_end, (StickyIndex{IndexScope::relative({5, 7}), Assoc::Before}));

	struct Bad
	{
		const char* bytes;
		ReadError error;
	};
	// The number in end_of_buffer is the size of the failed read, not the shortfall: 03 05 asks
	// for five name bytes, three remain, and the error says 5.
	const Bad bad[] = {
		{"", ReadError::end_of_buffer(1)},
		{"08", ReadError::unexpected_value()},
		{"03 05 64 69 76", ReadError::end_of_buffer(5)},
		{"07", ReadError::end_of_buffer(1)},
	};
	for (const Bad& c : bad)
	{
		ReadResult<TypeRef> r = TypeRef::decode(hex(c.bytes));
		ASSERT_FALSE(r) << c.bytes;
		EXPECT_EQ(r.error(), c.error) << c.bytes;
	}
}

TEST(TypeRef, Encode)
{
	auto bytes = [](const TypeRef& type) {
		ByteBuffer out;
		type.encode(out);
		return to_hex(out.bytes);
	};
	EXPECT_EQ(bytes(TypeRef::xml_element(SharedString("p"))), to_hex(hex("03 01 70")));
	EXPECT_EQ(bytes(TypeRef::xml_element(SharedString(""))), to_hex(hex("03 00")));
	EXPECT_EQ(bytes(TypeRef(TypeTag::Map)), to_hex(hex("01")));
	// The ends differ in Assoc but name the same id, so it is written once under flags 02. A
	// different end id adds bit 1, giving 03 and both ids.
	StickyIndex start{IndexScope::relative({5, 3}), Assoc::After};
	StickyIndex end{IndexScope::relative({5, 3}), Assoc::Before};
	EXPECT_EQ(bytes(TypeRef::weak_link(std::make_shared<LinkSource>(start, end))), to_hex(hex("07 02 05 03")));
	StickyIndex far{IndexScope::relative({5, 7}), Assoc::Before};
	EXPECT_EQ(bytes(TypeRef::weak_link(std::make_shared<LinkSource>(start, far))), to_hex(hex("07 03 05 03 05 07")));
}

TEST(Move, WireForm)
{
	Move fresh;
	fresh.start = {IndexScope::relative({5, 2}), Assoc::After};
	fresh.end = {IndexScope::relative({5, 2}), Assoc::Before};
	fresh.priority = 1;
	ByteBuffer out;
	fresh.encode(out);
	// The flags are 67: 3 for collapsed and start After, plus priority 1 times 64. The first byte
	// of a signed var int holds six value bits, so 67 becomes 83 (3 with the continue bit) and 01.
	// The shared id follows once.
	EXPECT_EQ(to_hex(out.bytes), to_hex(hex("83 01 05 02")));

	Cursor in(out.span());
	Move back = Move::decode(in);
	ASSERT_FALSE(in.failed());
	EXPECT_TRUE(back.is_collapsed());
	EXPECT_EQ(back.priority, 1);
	EXPECT_EQ(back.start, fresh.start);
	EXPECT_EQ(back.end, fresh.end);

	// An unset priority writes a negative flags value.
	Move pending = fresh;
	pending.priority = -1;
	ByteBuffer negative;
	pending.encode(negative);
	// 0x40 is the sign bit in the first byte of a signed var int.
	EXPECT_EQ(negative.bytes[0] & 0x40, 0x40);
	Cursor again(negative.span());
	EXPECT_EQ(Move::decode(again).priority, -1);

	// Flags beyond 32 bits are InvalidVarInt.
	ByteBuffer wide;
	// A valid id follows the flags, so only their width can make this read fail.
	wide.write_var_int(int64_t(1) << 40);
	wide.write_var_uint(5);
	wide.write_var_uint(2);
	Cursor wide_in(wide.span());
	Move::decode(wide_in);
	EXPECT_EQ(wide_in.error(), ReadError::invalid_var_int());
}

TEST(ItemContent, WireForm)
{
	ReadResult<ItemContent> json = decode_content(hex("02 02 31 32 04 22 78 79 22"), 2);
	ASSERT_TRUE(json);
	EXPECT_EQ(json->clock_len(), 2u);
	EXPECT_EQ(encoded(*json, 0, 1), to_hex(hex("02 02 31 32 04 22 78 79 22")));

	ItemContent text = ItemContent::string("abc");
	EXPECT_EQ(encoded(text, 1, 2), to_hex(hex("02 62 63")));
	EXPECT_EQ(encoded(text, 0, 2), to_hex(hex("03 61 62 63")));
	// The UTF-16 units are h at 0, the accented e at 1, the emoji at 2 and 3, and o at 4. The
	// length prefix counts UTF-8 bytes instead: 4 + 1 = 5.
	ItemContent astral = ItemContent::string("h\xC3\xA9\xF0\x9F\x98\x80o");
	EXPECT_EQ(encoded(astral, 2, 4), to_hex(hex("05 F0 9F 98 80 6F")));

	ReadResult<ItemContent> deleted = decode_content(hex("05"), 1);
	ASSERT_TRUE(deleted);
	EXPECT_EQ(deleted->deleted_length(), 5u);

	// Three values are announced and two follow, so the read of the third one's tag byte fails.
	ReadResult<ItemContent> short_any = decode_content(hex("03 7D 01 7D 02"), 8);
	ASSERT_FALSE(short_any);
	EXPECT_EQ(short_any.error(), ReadError::end_of_buffer(1));

	for (uint8_t ref : {0, 10, 12, 13, 14, 15})
	{
		ReadResult<ItemContent> bad = decode_content(hex("00"), ref);
		ASSERT_FALSE(bad);
		EXPECT_EQ(bad.error(), ReadError::unexpected_value()) << int(ref);
	}

	// The key {} would itself be valid JSON, so the error has to come from the value {{.
	ReadResult<ItemContent> bad_json = decode_content(hex("02 7B 7D 02 7B 7B"), 6);
	ASSERT_FALSE(bad_json);
	EXPECT_EQ(bad_json.error().kind, ReadErrorKind::InvalidJSON);

	// A huge count reserves nothing beyond what the input holds.
	ReadResult<ItemContent> huge = decode_content(hex("FF FF FF FF 0F 7E"), 8);
	ASSERT_FALSE(huge);
	EXPECT_EQ(huge.error(), ReadError::end_of_buffer(1));

	ReadResult<ItemContent> format = decode_content(hex("04 62 6F 6C 64 04 74 72 75 65"), 6);
	ASSERT_TRUE(format);
	EXPECT_EQ(format->format_content().key, "bold");
	EXPECT_TRUE(any::eq(format->format_content().value, Any::boolean(true)));
	EXPECT_FALSE(format->is_countable());
}

TEST(ItemContent, SubDocumentOptions)
{
	// guid "g", then the map {"encoding": big integer 1, "gc": false, "autoLoad": true}.
	ByteBuffer body;
	body.write_string("g");
	std::vector<AnyEntry> entries;
	entries.emplace_back(SharedString("encoding"), Any::big_int(0));
	entries.emplace_back(SharedString("gc"), Any::boolean(false));
	entries.emplace_back(SharedString("autoLoad"), Any::boolean(true));
	entries.emplace_back(SharedString("collectionId"), Any::string("c"));
	encoding::write_any(body, Any::map(std::move(entries)));
	ReadResult<ItemContent> sub = decode_content(body.bytes, 9);
	ASSERT_TRUE(sub);
	const DocOptions& options = sub->doc_content().doc.options();
	EXPECT_EQ(options.guid, "g");
	// Big integer 0 selects Utf16, and gc is held inverted as skip_gc. The map has no shouldLoad
	// entry, yet should_load is expected true alongside autoLoad; below, a null Any gives false.
	EXPECT_EQ(options.offset_kind, OffsetKind::Utf16);
	EXPECT_TRUE(options.skip_gc);
	EXPECT_TRUE(options.auto_load);
	EXPECT_TRUE(options.should_load);
	EXPECT_EQ(options.collection_id, std::optional<std::string>("c"));

	// The number 1 (not a big integer) selects UTF-16; a missing "encoding" keeps bytes.
	DocOptions number = doc::options_from_any(SharedString("g"), Any::map({{SharedString("encoding"), Any::number(1)}}));
	EXPECT_EQ(number.offset_kind, OffsetKind::Utf16);
	DocOptions none = doc::options_from_any(SharedString("g"), Any::null());
	EXPECT_EQ(none.offset_kind, OffsetKind::Bytes);
	EXPECT_FALSE(none.should_load);
	EXPECT_EQ(decode_content(hex("01 67"), 9).error(), ReadError::end_of_buffer(1));

	Any defaults = doc::options_to_any(DocOptions());
	EXPECT_TRUE(any::eq(*defaults.find("gc"), Any::boolean(true)));
	EXPECT_TRUE(any::eq(*defaults.find("encoding"), Any::big_int(1)));
	EXPECT_TRUE(any::eq(*defaults.find("autoLoad"), Any::boolean(false)));
	EXPECT_TRUE(any::eq(*defaults.find("shouldLoad"), Any::boolean(true)));
	// An unset collection id is left out of the map rather than written as null.
	EXPECT_EQ(defaults.find("collectionId"), nullptr);
}

TEST(DocOptions, Defaults)
{
	// Repeated because one draw could fit by luck: a random hex digit falls in 89ab one time in
	// four. Index 14 is the UUID version digit and index 19 the variant digit.
	for (int i = 0; i < 200; ++i)
	{
		DocOptions options = doc::default_options();
		EXPECT_LT(options.client_id, 4294967295ull);
		const std::string guid = options.guid.str();
		ASSERT_EQ(guid.size(), 36u);
		EXPECT_EQ(guid[14], '4');
		EXPECT_NE(std::string("89ab").find(guid[19]), std::string::npos) << guid;
		EXPECT_EQ(guid[8], '-');
		EXPECT_EQ(guid[23], '-');
	}
}

TEST(Slice, ItemSlices)
{
	// A root-level map entry with no origins: the item part of the update vector
	// 01 01 05 00 [24 01 04 72 6F 6F 74 01 6B 02 61 62] 00.
	Item* entry = block::create_item({5, 0}, nullptr, std::nullopt, nullptr, std::nullopt, ParentRef(SharedString("root")), SharedString("k"),
		ItemContent::string("ab")).release();
	// Takes back the ownership given up by release(), so entry stays valid until the test ends and
	// must not be deleted by hand.
	std::unique_ptr<Item> hold(entry);
	EXPECT_EQ(entry->length, 2u);
	ByteBuffer whole;
	slice::encode_slice(*entry, 0, 1, whole);
	// 24 is string content (4) plus the bit for a map key (20). Then come 01 for a parent given by
	// name, the name, the key and the text.
	EXPECT_EQ(to_hex(whole.bytes), to_hex(hex("24 01 04 72 6F 6F 74 01 6B 02 61 62")));

	// A tail slice gets a synthetic left origin and no parent information.
	auto text = block::create_item({1, 0}, nullptr, std::nullopt, nullptr, std::nullopt, ParentRef(SharedString("t")), {},
		ItemContent::string("h\xC3\xA9llo"));
	ByteBuffer tail;
	slice::encode_slice(*text, 2, 4, tail);
	// 84 is string content plus the left origin bit (80). The origin is the clock just before the
	// slice: 0 + 2 - 1 = 1, for client 1.
	EXPECT_EQ(to_hex(tail.bytes), to_hex(hex("84 01 01 03 6C 6C 6F")));

	// Both origins: written, and no parent information.
	auto both = block::create_item({3, 4}, nullptr, Id{3, 1}, nullptr, Id{2, 0}, ParentRef(), {}, ItemContent::any({Any::boolean(true)}));
	ByteBuffer linked;
	slice::encode_slice(*both, 0, 0, linked);
	// C8 is 80 (left origin) + 40 (right origin) + 8 (any content); the left id is written first.
	EXPECT_EQ(to_hex(linked.bytes), to_hex(hex("C8 03 01 02 00 01 78")));

	// A parent given by the item that embeds it: flag 0 and that item's id.
	auto nested = block::create_item({3, 9}, nullptr, std::nullopt, nullptr, std::nullopt, ParentRef(Id{4, 2}), {}, ItemContent::deleted(2));
	ByteBuffer by_id;
	slice::encode_slice(*nested, 0, 1, by_id);
	EXPECT_EQ(to_hex(by_id.bytes), to_hex(hex("01 00 04 02 02")));

	// A collected run of clocks 10 to 14.
	ByteBuffer run;
	slice::encode_block_slice({Block::of_gc(10, 14), 10, 14}, run);
	// The length counts both ends: 14 - 10 + 1 = 5.
	EXPECT_EQ(to_hex(run.bytes), to_hex(hex("00 05")));
}

TEST(ColumnUpdateEncoder, Columns)
{
	EXPECT_EQ(to_hex(ColumnUpdateEncoder().finish()), to_hex(hex("00 00 00 00 00 00 01 00 00 00 00")));

	// A repeated value is written negated, followed by its count minus 2: three fives give 45
	// (sign bit 40 plus 5) and 01. A single value is written plain. The last run stays pending
	// until flush().
	UintOptRleColumn fives;
	for (int i = 0; i < 3; ++i)
	{
		fives.write(5);
	}
	fives.flush();
	EXPECT_EQ(to_hex(fives.out.bytes), to_hex(hex("45 01")));
	UintOptRleColumn one;
	one.write(5);
	one.flush();
	EXPECT_EQ(to_hex(one.out.bytes), to_hex(hex("05")));
	// A run of zeros needs a negative zero, 40, which an ordinary integer cannot express; the sign
	// must be written separately.
	UintOptRleColumn zeros;
	zeros.write(0);
	zeros.write(0);
	zeros.flush();
	EXPECT_EQ(to_hex(zeros.out.bytes), to_hex(hex("40 00")));

	// Stores differences from the previous value, starting at 0, doubled, with the low bit set
	// when a count follows. 10 gives 20 (14 hex); then 1 twice gives 3 and the count 2 - 2 = 0.
	IntDiffOptRleColumn clocks;
	clocks.write(10);
	clocks.write(11);
	clocks.write(12);
	clocks.flush();
	EXPECT_EQ(to_hex(clocks.out.bytes), to_hex(hex("14 03 00")));

	// A run's count minus 1 is written once the next value differs, so the last run has none and
	// no flush is needed.
	ByteRleColumn info;
	info.write(4);
	info.write(4);
	info.write(7);
	EXPECT_EQ(to_hex(info.out.bytes), to_hex(hex("04 01 07")));
}
