#include "CrdtLib/wefta/Update.h"
#include "CrdtLib/wefta/encoding/AnyCodec.h"
#include "tests/CrdtLib/wefta/DocTestHelpers.h"
#include "tests/CrdtLib/wefta/TestBytes.h"

#include <gtest/gtest.h>

using namespace wefta;
using wefta::test::hex;
using wefta::test::to_hex;

namespace
{
	Update decoded(const char* bytes)
	{
		ReadResult<Update> update = Update::decode_v1(hex(bytes));
		EXPECT_TRUE(update) << bytes << ": " << update.error().to_string();
		return update ? std::move(update).value() : Update();
	}

	std::string blocks_of(Update& update, ClientId client)
	{
		std::string out;
		for (const UpdateBlock& block : update.blocks[client])
		{
			if (!out.empty())
			{
				out += ' ';
			}
			out += block.kind == UpdateBlock::Kind::Item ? "item" : block.kind == UpdateBlock::Kind::Gc ? "gc" : "skip";
			out += std::to_string(block.id.clock) + ".." + std::to_string(block.end());
		}
		return out;
	}

	Update gc_update(ClientId client, std::initializer_list<std::pair<uint32_t, uint32_t>> ranges)
	{
		Update update;
		for (auto [start, end] : ranges)
		{
			update.add_block(UpdateBlock::of_gc({client, start}, end - start));
		}
		return update;
	}

	Update item_update(ClientId client, uint32_t start, uint32_t end)
	{
		Update update;
		AnyList values;
		for (uint32_t i = start; i < end; ++i)
		{
			values.push_back(Any::number(i));
		}
		std::unique_ptr<Item> item = block::create_item({client, start}, nullptr, std::nullopt, nullptr, std::nullopt, ParentRef(SharedString("r")), {}, ItemContent::any(std::move(values)));
		update.add_block(UpdateBlock::of_item(std::move(item)));
		return update;
	}

	std::string merged(std::vector<Update> inputs, ClientId client)
	{
		Update result = update::merge_updates(std::move(inputs));
		return blocks_of(result, client);
	}
}

TEST(UpdateFormat, Vectors)
{
	const char* one_item = "01 01 05 00 24 01 04 72 6F 6F 74 01 6B 02 61 62 00";
	Update update = decoded(one_item);
	ASSERT_EQ(update.blocks[5].size(), 1u);
	const Item& item = *update.blocks[5].front().item;
	EXPECT_EQ(item.length, 2u);
	EXPECT_EQ(item.content.text(), "ab");
	EXPECT_EQ(item.parent_key, "k");
	ASSERT_NE(item.parent.root_name(), nullptr);
	EXPECT_EQ(*item.parent.root_name(), "root");
	EXPECT_EQ(to_hex(update.encode_v1()), to_hex(hex(one_item)));

	EXPECT_EQ(to_hex(decoded("00 00").encode_v1()), "00 00");

	// A map entry with a left origin: no parent and no parent key are written or read.
	Update with_origin = decoded("01 01 05 01 A8 05 00 01 7D 01 00");
	const Item& entry = *with_origin.blocks[5].front().item;
	EXPECT_TRUE(entry.parent.is_unresolved());
	EXPECT_TRUE(entry.parent_key.is_null());
	EXPECT_EQ(entry.left_origin, (Id{5, 0}));

	// An empty string is dropped and the next struct keeps its clock.
	Update empty_string = decoded("01 02 05 00 04 01 01 74 00 04 01 01 74 01 61 00");
	ASSERT_EQ(empty_string.blocks[5].size(), 1u);
	EXPECT_EQ(empty_string.blocks[5].front().id.clock, 0u);
	EXPECT_EQ(empty_string.blocks[5].front().item->content.text(), "a");

	// Info 0x81 is an item with deleted content, not a collected range.
	Update deleted = decoded("01 01 05 00 81 05 09 03 00");
	EXPECT_TRUE(deleted.blocks[5].front().item->content.is(ContentKind::Deleted));
	EXPECT_EQ(deleted.blocks[5].front().length, 3u);

	// Two sections of one client make one list, the second starting where the first ended.
	Update two = decoded("02 01 05 00 00 02 01 05 02 00 03 00");
	EXPECT_EQ(blocks_of(two, 5), "gc0..2 gc2..5");
	Update after_empty = decoded("02 00 05 03 01 05 03 00 02 00");
	EXPECT_EQ(blocks_of(after_empty, 5), "gc3..5");

	// Client ids are read at their full width.
	Update wide = gc_update((1ull << 40) + 1, {{0, 3}});
	Update back = decoded(to_hex(wide.encode_v1()).c_str());
	EXPECT_EQ(blocks_of(back, (1ull << 40) + 1), "gc0..3");
	EXPECT_TRUE(back.blocks.find(1) == back.blocks.end());

	struct Bad
	{
		const char* bytes;
		ReadError error;
	};
	const Bad bad[] = {
		{"01 01 05 00 8A 05 00 00", ReadError::unexpected_value()},
		{"01 01 05 00", ReadError::end_of_buffer(1)},
		{"01 01 05 00 24 01 04 72 6F 6F", ReadError::end_of_buffer(4)},
		{"01 01 05 FF FF FF FF 0F 00 02", ReadError::custom("clock range beyond 32 bits")},
		{"FF FF FF FF 0F 01 05 00 00 01", ReadError::end_of_buffer(1)},
	};
	for (const Bad& c : bad)
	{
		ReadResult<Update> r = Update::decode_v1(hex(c.bytes));
		ASSERT_FALSE(r) << c.bytes;
		EXPECT_EQ(r.error(), c.error) << c.bytes << " gave " << r.error().to_string();
	}
}

TEST(UpdateFormat, EncodingCutsAtTheRemoteClockAndSortsClients)
{
	Update update;
	update.add_block(UpdateBlock::of_item(block::create_item({1, 0}, nullptr, std::nullopt, nullptr, std::nullopt, ParentRef(SharedString("t")), {},
		ItemContent::string("h\xC3\xA9llo"))));
	StateVector remote;
	remote.set(1, 2);
	ByteBuffer out;
	update.encode(remote, out);
	EXPECT_EQ(to_hex(out.bytes), to_hex(hex("01 01 01 02 84 01 01 03 6C 6C 6F 00")));

	Update clients;
	clients.add_block(UpdateBlock::of_gc({3, 0}, 1));
	clients.add_block(UpdateBlock::of_gc({7, 0}, 1));
	EXPECT_EQ(to_hex(clients.encode_v1()), to_hex(hex("02 01 07 00 00 01 01 03 00 00 01 00")));
}

TEST(UpdateFormat, SubDocumentOptions)
{
	DocOptions options = doc::default_options();
	options.guid = SharedString("sub");
	options.offset_kind = OffsetKind::Utf16;
	options.should_load = true;
	Update update;
	update.add_block(UpdateBlock::of_item(block::create_item({1, 0}, nullptr, std::nullopt, nullptr, std::nullopt, ParentRef(SharedString("r")), SharedString("d"),
		ItemContent::doc(Doc(options)))));
	Update back = decoded(to_hex(update.encode_v1()).c_str());
	const Doc& sub = back.blocks[1].front().item->content.doc_content().doc;
	EXPECT_EQ(sub.guid(), "sub");
	EXPECT_EQ(sub.options().offset_kind, OffsetKind::Utf16);
	EXPECT_FALSE(sub.options().should_load);
}

TEST(UpdateFormat, WholeStateRoundTrip)
{
	Doc a = test::doc_with_client(4);
	{
		WriteTransaction txn = doc::begin_write(a);
		MapRef root(txn.get_or_create_type("root", TypeRef(TypeTag::Map)));
		root.insert_any(txn, "title", Any::string("plan"));
		root.insert_any(txn, "title", Any::string("plan 2"));
		MapRef level = root.insert_new_map(txn, "level", {{SharedString("h"), InsertableValue(Any::number(3.5))}});
		level.insert(txn, "walls", InsertableValue::array({InsertableValue(Any::number(1)), InsertableValue(Any::string("w"))}));
		ArrayRef list(txn.get_or_create_type("list", TypeRef(TypeTag::Array)));
		ASSERT_TRUE(list.insert_range(txn, 0, {Any::number(1), Any::number(2), Any::number(3)}));
		ASSERT_TRUE(list.remove_range(txn, 1, 1));
		ASSERT_TRUE(list.move_to(txn, 0, 2));
	}
	const std::vector<uint8_t> state = test::full_state(a);
	Doc b = test::doc_with_client(5);
	test::apply_bytes(b, state);
	EXPECT_EQ(to_hex(test::full_state(b)), to_hex(state));
	EXPECT_TRUE(any::eq(test::content(b), test::content(a)));
}

TEST(UpdateIntegration, ReverseDeliveryWaitsThenConverges)
{
	test::RecordingDoc a(1);
	for (int i = 0; i < 4; ++i)
	{
		WriteTransaction txn = doc::begin_write(a.doc);
		ArrayRef list(txn.get_or_create_type("list", TypeRef(TypeTag::Array)));
		ASSERT_TRUE(list.insert(txn, list.len(), InsertableValue(Any::number(i))));
	}
	ASSERT_EQ(a.updates->size(), 4u);
	Doc b = test::doc_with_client(2);
	test::apply_bytes(b, (*a.updates)[3]);
	{
		ReadTransaction txn = doc::begin_read(b);
		ASSERT_TRUE(txn.store().pending_blocks);
		EXPECT_EQ(txn.store().pending_blocks->missing.get(1), 2u);
		EXPECT_TRUE(txn.store().blocks.empty());
	}
	test::apply_bytes(b, (*a.updates)[2]);
	{
		ReadTransaction txn = doc::begin_read(b);
		ASSERT_TRUE(txn.store().pending_blocks);
		EXPECT_EQ(txn.store().pending_blocks->missing.get(1), 1u);
	}
	// The saved state carries what is still pending: a document that loads it has clocks 2 and 3
	// waiting, and with the first update it reaches the whole content.
	const std::vector<uint8_t> saved = test::full_state(b);
	Update reread = decoded(to_hex(saved).c_str());
	EXPECT_EQ(blocks_of(reread, 1), "item2..3 item3..4");
	Doc c = test::doc_with_client(3);
	test::apply_bytes(c, saved);
	test::apply_bytes(c, (*a.updates)[0]);
	test::apply_bytes(c, (*a.updates)[1]);
	test::apply_bytes(b, (*a.updates)[1]);
	test::apply_bytes(b, (*a.updates)[0]);
	EXPECT_TRUE(any::eq(test::content(b), test::content(a.doc)));
	EXPECT_TRUE(any::eq(test::content(c), test::content(a.doc)));
	ReadTransaction txn = doc::begin_read(b);
	EXPECT_FALSE(txn.store().pending_blocks);
}

TEST(UpdateIntegration, PendingDeletionsWaitForTheirClient)
{
	test::RecordingDoc a(1);
	{
		WriteTransaction txn = doc::begin_write(a.doc);
		ASSERT_TRUE(ArrayRef(txn.get_or_create_type("list", TypeRef(TypeTag::Array))).insert_range(txn, 0, {Any::number(1), Any::number(2)}));
	}
	{
		WriteTransaction txn = doc::begin_write(a.doc);
		ASSERT_TRUE(ArrayRef(txn.get_or_create_type("list", TypeRef(TypeTag::Array))).remove_range(txn, 0, 1));
	}
	Doc b = test::doc_with_client(2);
	// The deletion first: the document has nothing of client 1, so the range waits.
	test::apply_bytes(b, (*a.updates)[1]);
	{
		ReadTransaction txn = doc::begin_read(b);
		ASSERT_TRUE(txn.store().pending_deletions);
		EXPECT_TRUE(txn.store().pending_deletions->contains({1, 0}));
	}
	test::apply_bytes(b, (*a.updates)[0]);
	EXPECT_TRUE(any::eq(test::content(b), test::content(a.doc)));
	ReadTransaction txn = doc::begin_read(b);
	EXPECT_FALSE(txn.store().pending_deletions);
}

TEST(UpdateIntegration, AnItemUnderAPlainParentIsACollectedRun)
{
	Doc d = test::doc_with_client(1);
	{
		WriteTransaction txn = doc::begin_write(d);
		MapRef(txn.get_or_create_type("root", TypeRef(TypeTag::Map))).insert_any(txn, "s", Any::string("plain"));
	}
	// Client 2's item names as parent the item (1, 0), which holds a plain value; client 3's item
	// names a plain item of its own update. Neither has a place: each is kept as a collected run,
	// so the update is taken and the clocks after it integrate.
	Update bad;
	bad.add_block(UpdateBlock::of_item(block::create_item({2, 0}, nullptr, std::nullopt, nullptr, std::nullopt, ParentRef(Id{1, 0}), SharedString("x"),
		ItemContent::any({Any::number(1)}))));
	ASSERT_TRUE(doc::apply_update_v1(d, bad.encode_v1()));
	Update self;
	self.add_block(UpdateBlock::of_item(block::create_item({3, 0}, nullptr, std::nullopt, nullptr, std::nullopt, ParentRef(SharedString("root")), SharedString("p"),
		ItemContent::any({Any::number(1)}))));
	self.add_block(UpdateBlock::of_item(block::create_item({3, 1}, nullptr, std::nullopt, nullptr, std::nullopt, ParentRef(Id{3, 0}), SharedString("q"),
		ItemContent::any({Any::number(2)}))));
	ASSERT_TRUE(doc::apply_update_v1(d, self.encode_v1()));
	const Any root = *test::content(d).find("root");
	EXPECT_TRUE(root.find("p") && root.find("s"));
	EXPECT_FALSE(root.find("x") || root.find("q"));
	{
		ReadTransaction txn = doc::begin_read(d);
		EXPECT_EQ(txn.store().blocks.client_next_clock(2), 1u);
		EXPECT_EQ(txn.store().blocks.client_next_clock(3), 2u);
		EXPECT_FALSE(txn.store().pending_blocks);
	}
	const std::vector<uint8_t> before = test::full_state(d);

	// An item that names itself as origin or parent.
	Update loop;
	loop.add_block(UpdateBlock::of_item(block::create_item({5, 0}, nullptr, Id{5, 1}, nullptr, std::nullopt, ParentRef(), {}, ItemContent::any({Any::number(1), Any::number(2)}))));
	ReadResult<Update> decoded_loop = Update::decode_v1(loop.encode_v1());
	ASSERT_TRUE(decoded_loop);
	Status<ReadError> looped = doc::apply_update_v1(d, loop.encode_v1());
	ASSERT_FALSE(looped);
	EXPECT_EQ(looped.error(), ReadError::custom("an item refers to itself"));
	EXPECT_EQ(to_hex(test::full_state(d)), to_hex(before));

	// A parent that is deleted content or unknown is not an error: the item becomes a collected range.
	Update unknown;
	unknown.add_block(UpdateBlock::of_item(block::create_item({4, 0}, nullptr, std::nullopt, nullptr, std::nullopt, ParentRef(Id{9, 9}), SharedString("x"),
		ItemContent::any({Any::number(1)}))));
	ASSERT_TRUE(doc::apply_update_v1(d, unknown.encode_v1()));
}

TEST(UpdateMerge, Table)
{
	EXPECT_FALSE(update::merge_updates({}).has_blocks());

	auto twice = [] {
		std::vector<Update> u;
		u.push_back(gc_update(5, {{0, 3}, {3, 6}}));
		u.push_back(gc_update(5, {{0, 3}, {3, 6}}));
		return u;
	};
	EXPECT_EQ(merged(twice(), 5), "gc0..3 gc3..6");

	std::vector<Update> overlap;
	overlap.push_back(gc_update(5, {{0, 10}}));
	overlap.push_back(gc_update(5, {{5, 15}}));
	EXPECT_EQ(merged(std::move(overlap), 5), "gc0..10 gc10..15");

	std::vector<Update> gap;
	gap.push_back(gc_update(5, {{0, 5}}));
	gap.push_back(gc_update(5, {{8, 10}}));
	EXPECT_EQ(merged(std::move(gap), 5), "gc0..5 skip5..8 gc8..10");

	std::vector<Update> clients;
	clients.push_back(gc_update(7, {{0, 3}}));
	clients.push_back(gc_update(5, {{0, 2}}));
	Update two_lists = update::merge_updates(std::move(clients));
	EXPECT_EQ(blocks_of(two_lists, 7), "gc0..3");
	EXPECT_EQ(blocks_of(two_lists, 5), "gc0..2");

	// The earlier input wins a block that starts at the same id.
	std::vector<Update> first_wins;
	Update a = item_update(5, 0, 5);
	a.add_block(UpdateBlock::of_gc({5, 8}, 2));
	first_wins.push_back(std::move(a));
	first_wins.push_back(gc_update(5, {{0, 5}, {5, 8}}));
	EXPECT_EQ(merged(std::move(first_wins), 5), "item0..5 gc5..8 gc8..10");

	std::vector<Update> waits;
	waits.push_back(gc_update(5, {{0, 5}}));
	waits.push_back(gc_update(5, {{0, 5}, {10, 12}}));
	waits.push_back(gc_update(5, {{5, 10}}));
	EXPECT_EQ(merged(std::move(waits), 5), "gc0..5 gc5..10 gc10..12");

	// Adjacent items of one client from two inputs stay two blocks.
	std::vector<Update> adjacent;
	adjacent.push_back(item_update(5, 0, 2));
	adjacent.push_back(item_update(5, 2, 4));
	EXPECT_EQ(merged(std::move(adjacent), 5), "item0..2 item2..4");

	// An item cut by an overlap keeps its tail.
	std::vector<Update> cut;
	cut.push_back(gc_update(5, {{0, 3}}));
	cut.push_back(item_update(5, 0, 6));
	Update tail = update::merge_updates(std::move(cut));
	EXPECT_EQ(blocks_of(tail, 5), "gc0..3 item3..6");
	EXPECT_EQ(tail.blocks[5].begin()[1].item->content.any_values().size(), 3u);

	// Deletions of inputs without blocks still count; skips inside an input are not carried over.
	std::vector<Update> deletions;
	Update only_deletes;
	only_deletes.delete_set.insert({5, 1}, 2);
	deletions.push_back(std::move(only_deletes));
	Update with_skip = gc_update(5, {{0, 1}});
	with_skip.add_block(UpdateBlock::of_skip({5, 1}, 4));
	deletions.push_back(std::move(with_skip));
	Update result = update::merge_updates(std::move(deletions));
	EXPECT_EQ(blocks_of(result, 5), "gc0..1");
	EXPECT_TRUE(result.delete_set.contains({5, 2}));
}

TEST(UpdateMerge, EncodedInputs)
{
	ReadResult<std::vector<uint8_t>> bytes = update::merge_updates_v1({gc_update(5, {{0, 2}}).encode_v1(), gc_update(5, {{2, 4}}).encode_v1()});
	ASSERT_TRUE(bytes);
	EXPECT_EQ(to_hex(*bytes), to_hex(hex("01 02 05 00 00 02 00 02 00")));
	ReadResult<std::vector<uint8_t>> broken = update::merge_updates_v1({gc_update(5, {{0, 2}}).encode_v1(), hex("01")});
	ASSERT_FALSE(broken);
	EXPECT_EQ(broken.error(), ReadError::end_of_buffer(1));
}

TEST(UpdateIntegration, StaleCopiesOfPresentClocksChangeNothing)
{
	Doc d = test::doc_with_client(1);
	{
		WriteTransaction txn = doc::begin_write(d);
		MapRef(txn.get_or_create_type("root", TypeRef(TypeTag::Map))).insert_new_map(txn, "m", {{SharedString("k"), InsertableValue(Any::number(1))}});
	}
	const Any before = test::content(d);
	// A peer's item for clock 0 of client 1, which the document holds already, waiting on a client
	// it has never seen: it is dropped, and it never replaces the real item in the saved state.
	auto move = std::make_unique<Move>();
	move->start = {IndexScope::relative({9, 0}), Assoc::After};
	move->end = move->start;
	Update stale;
	stale.add_block(UpdateBlock::of_item(block::create_item({1, 0}, nullptr, std::nullopt, nullptr, Id{9, 0}, ParentRef(), {}, ItemContent::move(std::move(move)))));
	// A pending block of a higher client puts the pending input first when the saved state is merged.
	stale.add_block(UpdateBlock::of_gc({10, 5}, 1));
	ASSERT_TRUE(doc::apply_update_v1(d, stale.encode_v1()));
	Doc reloaded = test::doc_with_client(2);
	test::apply_bytes(reloaded, test::full_state(d));
	EXPECT_TRUE(any::eq(test::content(reloaded), before));
	EXPECT_TRUE(any::eq(test::content(d), before));
}

namespace
{
	// After any input, accepted or not, the whole state opens in a fresh document that writes the
	// same bytes again.
	void expect_state_reopens(const Doc& d)
	{
		const std::vector<uint8_t> state = test::full_state(d);
		Doc fresh = test::doc_with_client(77);
		Status<ReadError> applied = doc::apply_update_v1(fresh, state);
		ASSERT_TRUE(applied) << applied.error().to_string();
		EXPECT_EQ(to_hex(test::full_state(fresh)), to_hex(state));
	}
}

TEST(UpdateValidation, PendingBlocksCountWithTheIncomingOnes)
{
	// Block 5:96 (a move, its parent 0:0 missing) and block 5:1 (binary content naming 5:96 as its
	// parent): in either order both are taken, both wait, and the state reads back.
	const char* move = "01 01 05 60 1b 00 00 00 95 1d 04 01 00 00 00 01 00";
	const char* child = "01 01 05 01 13 00 05 60 04 00 14 00 01 00 6b 02 61";
	for (auto [first, second] : {std::pair{move, child}, std::pair{child, move}})
	{
		Doc d = test::doc_with_client(1);
		test::apply_bytes(d, hex(first));
		Status<ReadError> applied = doc::apply_update_v1(d, hex(second));
		ASSERT_TRUE(applied) << second << ": " << applied.error().to_string();
		expect_state_reopens(d);
	}
}

TEST(UpdateValidation, AParentWithinTheUpdateIsCheckedWhereverItStands)
{
	// Client 3 writes root entries (each its own item); one of them is the parent that a child of
	// client `child_client` names. The update is taken whether the parent is a plain value or a map
	// and wherever it stands: right before its child, further back, after it, or in another
	// client's list. Under a plain value the child is a collected run; under a map that comes
	// before it, an entry of the map.
	struct Case
	{
		const char* name;
		ClientId child_client;
		uint32_t parent_clock;
		uint32_t child_clock;
		// The last clock of client 3.
		uint32_t entries;
	};
	const Case cases[] = {
		{"right before", 3, 0, 1, 1},
		{"far before", 3, 0, 12, 12},
		{"after", 3, 5, 0, 8},
		{"in another list", 4, 3, 0, 6},
	};
	for (const Case& c : cases)
	{
		for (const bool plain : {true, false})
		{
			auto child = [&] {
				return block::create_item({c.child_client, c.child_clock}, nullptr, std::nullopt, nullptr, std::nullopt, ParentRef(Id{3, c.parent_clock}),
					SharedString("k"), ItemContent::any({Any::number(1)}));
			};
			Update update;
			for (uint32_t clock = 0; clock <= c.entries; ++clock)
			{
				if (c.child_client == 3 && clock == c.child_clock)
				{
					update.add_block(UpdateBlock::of_item(child()));
					continue;
				}
				ItemContent content = plain || clock != c.parent_clock ? ItemContent::any({Any::number(clock)}) : ItemContent::type(std::make_unique<Branch>(TypeRef(TypeTag::Map)));
				update.add_block(UpdateBlock::of_item(block::create_item({3, clock}, nullptr, std::nullopt, nullptr, std::nullopt, ParentRef(SharedString("root")),
					SharedString("e" + std::to_string(clock)), std::move(content))));
			}
			if (c.child_client != 3)
			{
				update.add_block(UpdateBlock::of_item(child()));
			}
			Doc d = test::doc_with_client(1);
			Status<ReadError> applied = doc::apply_update_v1(d, update.encode_v1());
			ASSERT_TRUE(applied) << c.name << ": " << applied.error().to_string();
			expect_state_reopens(d);
			const Any root = *test::content(d).find("root");
			const Any* parent = root.find("e" + std::to_string(c.parent_clock));
			ASSERT_TRUE(parent) << c.name;
			const bool placed = !plain && (c.child_client != 3 || c.parent_clock < c.child_clock);
			EXPECT_EQ(parent->find("k") != nullptr, placed) << c.name << (plain ? " under a plain value" : " under a map");
			ReadTransaction txn = doc::begin_read(d);
			EXPECT_EQ(txn.store().blocks.client_next_clock(c.child_client), c.child_client == 3 ? c.entries + 1 : c.child_clock + 1) << c.name;
		}
	}
}

TEST(UpdateValidation, SectionsOfAClientThatDoNotJoinAreRefused)
{
	struct Case
	{
		const char* name;
		const char* bytes;
	};
	const Case cases[] = {
		// Two sections of client 0 from clock 0: a deleted run then a collected one.
		{"found by probing", "02 02 00 00 01 00 02 00 02 00 00 01 00 00 03 00 00 02 00 00"},
		{"repeat", "02 01 05 00 00 02 01 05 00 00 02 00"},
		{"overlap", "02 01 05 00 00 03 01 05 02 00 02 00"},
		{"gap", "02 01 05 00 00 02 01 05 04 00 02 00"},
		{"behind an empty one", "02 00 05 03 01 05 00 00 02 00"},
		{"overlap after a join", "03 01 05 00 00 02 01 05 02 00 02 01 05 03 00 02 00"},
	};
	test::RecordingDoc a(1);
	{
		WriteTransaction txn = doc::begin_write(a.doc);
		ASSERT_TRUE(ArrayRef(txn.get_or_create_type("list", TypeRef(TypeTag::Array))).insert_range(txn, 0, {Any::number(1), Any::number(2)}));
	}
	const std::vector<uint8_t> before = test::full_state(a.doc);
	for (const Case& c : cases)
	{
		EXPECT_FALSE(Update::decode_v1(hex(c.bytes))) << c.name;
		EXPECT_FALSE(update::encode_state_vector_from_update_v1(hex(c.bytes))) << c.name;
		EXPECT_FALSE(update::merge_updates_v1({before, hex(c.bytes)})) << c.name;
		Status<ReadError> applied = doc::apply_update_v1(a.doc, hex(c.bytes));
		ASSERT_FALSE(applied) << c.name;
		EXPECT_EQ(applied.error(), ReadError::custom("a section of a client does not start where its previous one ended")) << c.name;
		EXPECT_EQ(to_hex(test::full_state(a.doc)), to_hex(before)) << c.name;
	}
	EXPECT_EQ(a.updates->size(), 1u);
	expect_state_reopens(a.doc);
}

TEST(UpdateFormat, BlocksKeepTheirClocksWhenAQueueHasHoles)
{
	// A queue put together by hand, as pending blocks are: a hole becomes a skip, and a block that
	// starts inside the one before is written from where that one ends.
	Update update = gc_update(5, {{0, 2}, {4, 6}, {5, 8}});
	Update reread = decoded(to_hex(update.encode_v1()).c_str());
	EXPECT_EQ(blocks_of(reread, 5), "gc0..2 skip2..4 gc4..6 gc6..8");
}
