// Updates that fuzzing found to break a document with moved content: once applied or refused,
// the document reads whole and its state opens in a new document that encodes it to the same bytes.
#include "tests/CrdtLib/wefta/DocTestHelpers.h"
#include "tests/CrdtLib/wefta/MovedContentDocument.h"
#include "tests/CrdtLib/wefta/TestBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <optional>
#include <variant>

using namespace wefta;
using namespace wefta::test;
using wefta::test::to_hex;

TEST(HostileUpdate, DocumentReadsWholeAndReopensToTheSameBytes)
{
	const char* inputs[] = {
		"01060200280104726f6f74057469746c6501770178210104726f6f74016d0100010801046c697374017d05810201018b02048301020301020201020401",
		"010101000101006f01720302136c5b256f74",
		"01030200280104726f6f74057469746c6501770178270104726f6f74016d0128000201016b017d0100",
		// A move whose end comes before its start.
		"01060200280104726f6f74057469746c650177019d21010400006f74016d0100010801046c697d74017d05810203018b02049d21010400006f74016d01008301020301020201020401",
		// Deletes the move: the elements it held join their neighbours again.
		"00010103030208046c0001",
		// A block over clocks the document holds, waiting for an unknown parent.
		"01010104017442866c65000200",
		// A move that cuts an element and is placed elsewhere: the halves are neighbours again.
		"01060200280104726f6f74057469746c650177017821010401000004016d0100010801046c697374017d0581020383028b010401010000000000100004726f6f03010202014b0401",
		// A map entry whose origins lie in two different shared types.
		"01030200280104724fff0f00000000f3010701000000006b01fb00",
		// A one-element move of an element that a stronger move holds: it stands, whichever comes first.
		"01060200280104b36f6f74057469746c6501770178210104726f6f74016d0100010801046c697374017d05810203018b02043b010603010106001000040160000001040201010402020000",
		// An item whose right origin lies before its left origin in the same item: it has no place.
		"0106000001010003e4000200010100000000050000000000",
	};
	const std::vector<uint8_t> base = state_of(document_with_moved_content());
	// The receiving document's client id takes part in ordering concurrent items: try several.
	for (ClientId client = 2; client < 16; ++client)
	{
		for (const char* input : inputs)
		{
			DocOptions options = doc::default_options();
			options.client_id = client;
			Doc d(options);
			ASSERT_TRUE(doc::apply_update_v1(d, base));
			(void)doc::apply_update_v1(d, hex(input), Origin("peer"));
			read_everything(d);
			const std::vector<uint8_t> state = state_of(d);
			Doc copy(options);
			EXPECT_TRUE(doc::apply_update_v1(copy, state)) << input;
			read_everything(copy);
			EXPECT_EQ(state_of(copy), state) << input << " at client " << client;
		}
	}
}

// Updates applied one after another to an empty document, as a peer sends them.
TEST(HostileUpdate, UpdatesInTurnLeaveAnEncodingThatReopensToTheSameBytes)
{
	const std::vector<std::vector<const char*>> runs = {
		// Blocks that wait behind an unknown parent, then a run over their clocks: what they still
		// add is retried, and the rest of a cut block takes its parent from its left neighbour.
		{"01030500012e0100110101000000ff1100", "0103050000ff11000001110001fd000000"},
		// A link whose quoted end lies before its start within one item: it quotes nothing.
		{"01030200280104726f6f74057442746c6501770178270104722b6f740107072e0104000000001e076b017d0100"},
	};
	for (const std::vector<const char*>& run : runs)
	{
		Doc d(doc::default_options());
		for (const char* input : run)
		{
			(void)doc::apply_update_v1(d, hex(input), Origin("peer"));
			const std::vector<uint8_t> state = state_of(d);
			Doc copy(doc::default_options());
			ASSERT_TRUE(doc::apply_update_v1(copy, state)) << input;
			EXPECT_EQ(state_of(copy), state) << input;
		}
	}
}

namespace
{
	// A map entry of a root or of the item `parent`, as a peer of its own makes it.
	std::vector<uint8_t> entry(Id id, std::variant<const char*, Id> parent, const char* key, ItemContent content)
	{
		ParentRef named =
			std::holds_alternative<Id>(parent) ? ParentRef(std::get<Id>(parent)) : ParentRef(SharedString(std::get<const char*>(parent)));
		Update update;
		update.add_block(UpdateBlock::of_item(
			block::create_item(id, nullptr, std::nullopt, nullptr, std::nullopt, std::move(named), SharedString(key), std::move(content))));
		return update.encode_v1();
	}

	std::vector<uint8_t> join(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b)
	{
		ReadResult<std::vector<uint8_t>> merged = update::merge_updates_v1({a, b});
		EXPECT_TRUE(merged);
		return merged ? std::move(merged).value() : std::vector<uint8_t>();
	}

	void expect_reopens(const Doc& d, const std::string& context)
	{
		const std::vector<uint8_t> state = state_of(d);
		Doc copy(doc::default_options());
		ASSERT_TRUE(doc::apply_update_v1(copy, state)) << context;
		EXPECT_EQ(state_of(copy), state) << context;
	}
}

// A third peer names as parent the clock an honest writer uses next: the writer's updates are all
// taken, one after another and by sync step 2, and the hostile item is a collected run.
TEST(HostileUpdate, AnItemNamingAWritersNextClockBlocksNothing)
{
	test::RecordingDoc writer(100);
	Doc replica = test::doc_with_client(2);
	const MapRef root(doc::get_or_create_root_map(writer.doc, "root"));
	auto write = [&](const char* key, double value) {
		WriteTransaction txn = doc::begin_write(writer.doc);
		root.insert_any(txn, key, Any::number(value));
	};
	write("a", 1);
	for (const std::vector<uint8_t>& update : *writer.updates)
	{
		test::apply_bytes(replica, update);
	}
	writer.updates->clear();
	// Item 7:0 whose parent is 100:1, the writer's next clock.
	test::apply_bytes(replica, hex("01 01 07 00 08 00 64 01 01 78 00"));
	expect_reopens(replica, "with the hostile item waiting");
	Doc late = test::doc_with_client(3);
	test::apply_bytes(late, test::full_state(replica));

	write("b", 2);
	write("c", 3);
	for (const std::vector<uint8_t>& update : *writer.updates)
	{
		test::apply_bytes(replica, update);
	}
	EXPECT_TRUE(any::eq(test::content(replica), test::content(writer.doc))) << any::to_json_text(test::content(replica));
	EXPECT_EQ(doc::state_vector(replica).get(100), 3u);
	EXPECT_EQ(doc::state_vector(replica).get(7), 1u);
	expect_reopens(replica, "after the writer's updates");

	// A replica that got the hostile item with the earlier state catches up by sync step 2.
	SyncMessage step2 = doc::encode_state_as_update(writer.doc, doc::state_vector(late));
	test::apply_bytes(late, step2.payload);
	EXPECT_TRUE(any::eq(test::content(late), test::content(writer.doc)));
	EXPECT_EQ(doc::state_vector(late).get(100), 3u);
	EXPECT_EQ(test::canonical_state(late), test::canonical_state(replica));
}

// Every arrival order of honest and hostile updates leaves one state: items under plain parents,
// whether they arrive before or after them, are collected runs; a hostile entry in an honest map
// stands.
TEST(HostileUpdate, EveryArrivalOrderGivesOneState)
{
	auto number = [](double value) { return ItemContent::any({Any::number(value)}); };
	auto map = [] { return ItemContent::type(std::make_unique<Branch>(TypeRef(TypeTag::Map))); };
	const std::vector<std::vector<uint8_t>> updates = {
		// The honest writer 100: a = 1, b = 2, then the map m with m.x = 3.
		entry({100, 0}, "root", "a", number(1)),
		entry({100, 1}, "root", "b", number(2)),
		join(entry({100, 2}, "root", "m", map()), entry({100, 3}, Id{100, 2}, "x", number(3))),
		// Under the plain b.
		entry({7, 0}, Id{100, 1}, "h", number(4)),
		// Two updates that each name a plain item of the other as parent.
		join(entry({8, 0}, "root", "p", number(5)), entry({8, 1}, Id{9, 0}, "q", number(6))),
		join(entry({9, 0}, "root", "r", number(7)), entry({9, 1}, Id{8, 0}, "s", number(8))),
		// An entry in the honest map, and one under the collected 7:0.
		join(entry({10, 0}, Id{100, 2}, "z", number(9)), entry({11, 0}, Id{7, 0}, "w", number(10))),
	};
	std::vector<size_t> order(updates.size());
	std::iota(order.begin(), order.end(), 0);
	std::optional<std::vector<uint8_t>> first;
	size_t orders = 0;
	do
	{
		Doc d = test::doc_with_client(2);
		for (size_t index : order)
		{
			ASSERT_TRUE(doc::apply_update_v1(d, updates[index])) << index;
		}
		const std::vector<uint8_t> state = test::full_state(d);
		if (!first)
		{
			first = state;
			EXPECT_EQ(any::to_json_text(test::content(d)), R"({"root":{"a":1,"b":2,"m":{"x":3,"z":9},"p":5,"r":7}})");
			expect_reopens(d, "first order");
			ReadTransaction txn = doc::begin_read(d);
			EXPECT_FALSE(txn.store().pending_blocks);
		}
		ASSERT_EQ(to_hex(state), to_hex(*first)) << "order " << orders;
		++orders;
	} while (std::next_permutation(order.begin(), order.end()));
	EXPECT_EQ(orders, 5040u);
}
