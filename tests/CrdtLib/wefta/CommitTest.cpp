/*
 * Checks what a commit leaves in the block store after local edits to lists and maps. Each edit
 * runs in its own scope, because the transaction ends with that scope and the store is inspected
 * in its committed state afterwards. The tests cover neighbouring inserts being merged, deleted
 * content being replaced or collected, the same deletion with collection turned off, and a handle
 * to a removed map.
 */
#include "tests/CrdtLib/wefta/DocTestHelpers.h"
#include "tests/CrdtLib/wefta/TestBytes.h"

#include <gtest/gtest.h>

using namespace wefta;
using wefta::test::hex;
using wefta::test::to_hex;

namespace
{
	// Returns the store's own list and not a copy, so it shows later changes too. The client must
	// already have blocks.
	const ClientBlockList& blocks_of(const Doc& d, ClientId client)
	{
		return *d.shared().store.blocks.client_list(client);
	}

	// Gets the same root array under the name "list" in each transaction, so the tests need not
	// keep a handle.
	ArrayRef list_of(WriteTransaction& txn) { return ArrayRef(txn.get_or_create_type("list", TypeRef(TypeTag::Array))); }
}

TEST(Commit, ConsecutiveLocalInsertsMergeIntoOneBlock)
{
	Doc d = test::doc_with_client(1);
	for (int i = 0; i < 3; ++i)
	{
		WriteTransaction txn = doc::begin_write(d);
		ArrayRef list = list_of(txn);
		ASSERT_TRUE(list.insert(txn, list.len(), InsertableValue(Any::number(i))));
	}
	// The three inserts got clocks 0, 1 and 2 in separate transactions, and the commits joined
	// them into one item of length 3.
	ASSERT_EQ(blocks_of(d, 1).size(), 1u);
	EXPECT_EQ(blocks_of(d, 1)[0].item->length, 3u);
}

TEST(Commit, DeletingInsideAnItemSplitsItAndCollectsTheMiddle)
{
	Doc d = test::doc_with_client(1);
	{
		WriteTransaction txn = doc::begin_write(d);
		ASSERT_TRUE(list_of(txn).insert_range(txn, 0, {Any::number(1), Any::number(2), Any::number(3)}));
	}
	{
		WriteTransaction txn = doc::begin_write(d);
		ASSERT_TRUE(list_of(txn).remove_range(txn, 1, 1));
		EXPECT_EQ(list_of(txn).len(), 2u);
	}
	const ClientBlockList& list = blocks_of(d, 1);
	// One item of three values was cut around index 1, giving live, deleted and live blocks of one
	// value each.
	ASSERT_EQ(list.size(), 3u);
	EXPECT_TRUE(list[1].item->is_deleted());
	// The commit replaced the removed value with a bare deletion, which no longer counts towards
	// the array's length.
	EXPECT_TRUE(list[1].item->content.is(ContentKind::Deleted));
	EXPECT_FALSE(list[1].item->is_countable());
	EXPECT_TRUE(list[0].item->content.is(ContentKind::Any));

	// Removing an item past the end fails before anything changes.
	WriteTransaction txn = doc::begin_write(d);
	// Two values are left, so removing two from index 1 would need a third.
	Status<std::string> past = list_of(txn).remove_range(txn, 1, 2);
	ASSERT_FALSE(past);
	EXPECT_EQ(past.error(), "Length exceeded");
	Status<std::string> beyond = list_of(txn).insert(txn, 5, InsertableValue(Any::null()));
	ASSERT_FALSE(beyond);
	EXPECT_EQ(beyond.error(), "Index 5 is outside of the range of an array");
	EXPECT_EQ(list_of(txn).len(), 2u);
}

TEST(Commit, RemovingANestedMapLeavesCollectedRanges)
{
	test::RecordingDoc d(1);
	MapRef root(doc::get_or_create_root_map(d.doc, "root"));
	{
		WriteTransaction txn = doc::begin_write(d.doc);
		root.insert_new_map(txn, "m", {{SharedString("a"), InsertableValue(Any::number(1))}, {SharedString("b"), InsertableValue(Any::number(2))}});
	}
	{
		WriteTransaction txn = doc::begin_write(d.doc);
		root.remove(txn, "m");
	}
	const ClientBlockList& list = blocks_of(d.doc, 1);
	// The entry "m" took clock 0 and its two children clocks 1 and 2. The entry stays as an item
	// with deleted content, while the children collapse into one collected range with inclusive
	// bounds 1 and 2.
	ASSERT_EQ(list.size(), 2u);
	EXPECT_TRUE(list[0].item->content.is(ContentKind::Deleted));
	EXPECT_FALSE(list[1].is_item());
	EXPECT_EQ(list[1].start, 1u);
	EXPECT_EQ(list[1].gc_end, 2u);
	// 01 section; 02 structs of client 1 from clock 0: the map's entry with deleted content
	// (21 = key bit | ref 1, parent "root", key "m", length 1), then a collected range (00) of 2;
	// delete set: client 1, one range 0..3.
	EXPECT_EQ(to_hex(test::full_state(d.doc)), to_hex(hex("01 02 01 00 21 01 04 72 6F 6F 74 01 6D 01 00 02 01 01 01 00 03")));
}

TEST(Commit, WithoutGarbageCollectionDeletedContentStays)
{
	// The false turns collection off: the item is still marked as deleted, but it keeps its value.
	Doc d = test::doc_with_client(1, false);
	{
		WriteTransaction txn = doc::begin_write(d);
		ASSERT_TRUE(list_of(txn).insert_range(txn, 0, {Any::number(1)}));
	}
	{
		WriteTransaction txn = doc::begin_write(d);
		ASSERT_TRUE(list_of(txn).remove_range(txn, 0, 1));
	}
	const Item* item = blocks_of(d, 1)[0].item;
	EXPECT_TRUE(item->is_deleted());
	EXPECT_TRUE(item->content.is(ContentKind::Any));
}

TEST(Commit, MapBranchesStayValidAfterCollection)
{
	Doc d = test::doc_with_client(1);
	MapRef root(doc::get_or_create_root_map(d, "root"));
	// The lambda limits the transaction to this one insert, so it has ended before the next one
	// begins, while the handle to the new map lives on.
	MapRef child = [&] {
		WriteTransaction txn = doc::begin_write(d);
		return root.insert_new_map(txn, "child", {{SharedString("x"), InsertableValue(Any::number(1))}});
	}();
	{
		WriteTransaction txn = doc::begin_write(d);
		root.remove(txn, "child");
	}
	// The handle reads an emptied map instead of freed memory.
	EXPECT_EQ(child.len(), 0u);
	EXPECT_FALSE(child.get("x"));
}
