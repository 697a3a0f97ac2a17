/*
 * Drives the block store directly, without a document or a transaction, so the tests build and
 * link items by hand. They follow the store's main operations: finding a block by clock, splitting
 * items, joining neighbours again, compacting collected ranges and deriving the delete set. Clocks
 * run on without gaps within a client, and a block covers as many clocks as its length. After a
 * split or a join the tests check that ids, origins, neighbour links and map entries still agree
 * with the list. The last test compares a long block list with a plain vector.
 */
#include "CrdtLib/wefta/BlockStore.h"
#include "CrdtLib/wefta/Branch.h"

#include <gtest/gtest.h>

using namespace wefta;

namespace
{
	// Items of one client in a row, each linked to the previous one as its left origin and
	// neighbour, as local typing leaves them.
	struct Row
	{
		BlockStore store;
		Branch parent{TypeRef(TypeTag::Text)};
		std::vector<Item*> items;

		// Appends an item at the client's next clock and returns it. The released pointer goes to
		// the store and is also kept in items, so the next call can find its left neighbour.
		Item* add(ItemContent content, ClientId client = 1)
		{
			const uint32_t clock = store.client_next_clock(client);
			Item* left = items.empty() ? nullptr : items.back();
			std::optional<Id> origin;
			if (left)
			{
				// The origin is the last unit of the left item, not its first: after "ab" at clock
				// 0 it is {1, 1}.
				origin = left->last_id();
			}
			Item* item = block::create_item({client, clock}, left, origin, nullptr, std::nullopt, ParentRef(&parent), {}, std::move(content)).release();
			if (left)
			{
				// create_item was given the left neighbour, but the link back from that neighbour
				// is set here by hand.
				left->right = item;
			}
			else
			{
				parent.start = item;
			}
			store.append_item(item);
			items.push_back(item);
			return item;
		}
	};

	// Gives n numbers, so an item holding them covers n clocks.
	AnyList values(int n)
	{
		AnyList out;
		for (int i = 0; i < n; ++i)
		{
			out.push_back(Any::number(i));
		}
		return out;
	}
}

TEST(BlockStore, ClockSearch)
{
	// The bounds given to of_gc are both inclusive: the three blocks cover clocks 0 to 4, 5 alone,
	// and 6 to 9. Clock 10 is therefore the first one not found.
	ClientBlockList list;
	list.push_back(Block::of_gc(0, 4));
	list.push_back(Block::of_gc(5, 5));
	list.push_back(Block::of_gc(6, 9));
	EXPECT_EQ(list.search_clock_index(6), 2u);
	EXPECT_EQ(list.search_clock_index(5), 1u);
	EXPECT_EQ(list.search_clock_index(0), 0u);
	EXPECT_EQ(list.search_clock_index(9), 2u);
	EXPECT_FALSE(list.search_clock_index(10));
	EXPECT_FALSE(list.search_clock_index(25));

	ClientBlockList single;
	single.push_back(Block::of_gc(0, 0));
	EXPECT_EQ(single.search_clock_index(0), 0u);
	EXPECT_FALSE(single.search_clock_index(3));
	EXPECT_FALSE(ClientBlockList().search_clock_index(0));
}

// append_gc_range takes a length, so the two ranges cover clocks 0 to 4 and 5 to 11. The state
// vector holds the next free clock, 5 + 7 = 12, which is why clock 11 is found and 12 is not.
TEST(BlockStore, StateVectorAndFind)
{
	BlockStore store;
	store.append_gc_range({7, 0}, 5);
	store.append_gc_range({7, 5}, 7);
	StateVector sv = store.state_vector_of();
	EXPECT_EQ(sv.get(7), 12u);
	EXPECT_EQ(sv.size(), 1u);
	EXPECT_EQ(store.client_next_clock(8), 0u);
	ASSERT_NE(store.find_block({7, 11}), nullptr);
	EXPECT_EQ(store.find_block({7, 11})->start, 5u);
	EXPECT_EQ(store.find_block({7, 12}), nullptr);
	EXPECT_EQ(store.find_block({8, 0}), nullptr);
}

// The original item keeps the left part and its id, and the new item takes the rest. Cutting "abc"
// at 1 leaves "a" at clock 0 and puts "bc" at clock 1, with the last unit of "a" as its left
// origin.
TEST(BlockStore, SplitText)
{
	Row row;
	Item* abc = row.add(ItemContent::string("abc"));
	Item* right = row.store.split_item_in_list(*abc, 1);
	ASSERT_NE(right, nullptr);
	EXPECT_EQ(abc->content.text(), "a");
	EXPECT_EQ(abc->length, 1u);
	EXPECT_EQ(right->content.text(), "bc");
	EXPECT_EQ(right->length, 2u);
	EXPECT_EQ(right->id, (Id{1, 1}));
	EXPECT_EQ(right->left_origin, (Id{1, 0}));
	EXPECT_EQ(abc->right, right);
	EXPECT_EQ(row.store.client_list(1)->size(), 2u);

	// Offsets 0 and the length cut nothing.
	EXPECT_EQ(row.store.split_item_in_list(*right, 0), nullptr);
	EXPECT_EQ(row.store.split_item_in_list(*right, 2), nullptr);
	EXPECT_EQ(row.store.client_list(1)->size(), 2u);
}

TEST(BlockStore, Utf16LengthsOfAnAstralCharacter)
{
	Row row;
	// "a" followed by U+1F600: three UTF-16 units, five UTF-8 bytes.
	Item* item = row.add(ItemContent::string("a\xF0\x9F\x98\x80" "b"));
	// Item lengths count UTF-16 units: 1 for "a", 2 for the surrogate pair and 1 for "b" make 4.
	// In UTF-8 the same text takes 1 + 4 + 1 = 6 bytes.
	EXPECT_EQ(item->length, 4u);
	EXPECT_EQ(item->content.len(OffsetKind::Bytes), 6u);
	EXPECT_EQ(item->content.len(OffsetKind::Utf16), 4u);

	Item* tail = row.store.split_item_in_list(*item, 1);
	ASSERT_NE(tail, nullptr);
	EXPECT_EQ(item->content.text(), "a");
	EXPECT_EQ(tail->content.text(), "\xF0\x9F\x98\x80" "b");
	EXPECT_EQ(tail->length, 3u);

	// A cut between the two units of the pair keeps the lengths adding up.
	Item* after = row.store.split_item_in_list(*tail, 1);
	ASSERT_NE(after, nullptr);
	EXPECT_EQ(tail->length, 1u);
	EXPECT_EQ(tail->content.clock_len(), 1u);
	EXPECT_EQ(after->length, 2u);
	EXPECT_EQ(after->content.clock_len(), 2u);
	// Neither half of the pair can stand alone in UTF-8, so each becomes U+FFFD. That is one
	// UTF-16 unit, so the parts still add up to the old length, 1 + 2 = 3, and later clocks do not
	// shift.
	EXPECT_EQ(tail->content.text(), "\xEF\xBF\xBD");
	EXPECT_EQ(after->content.text(), "\xEF\xBF\xBD" "b");
}

TEST(BlockStore, SplitCarriesFlagsAndMapValue)
{
	Row row;
	Branch map{TypeRef(TypeTag::Map)};
	SharedString key("k");
	Item* entry = block::create_item({2, 0}, nullptr, std::nullopt, nullptr, std::nullopt, ParentRef(&map), key, ItemContent::any(values(3))).release();
	// The map must point at the item before the split, because the test checks that the split
	// moves this entry on.
	map.map.emplace(key, entry);
	entry->set_flag(ItemDeleted, true);
	entry->set_flag(ItemLinked, true);
	row.store.append_item(entry);
	Item* right = row.store.split_item_in_list(*entry, 2);
	ASSERT_NE(right, nullptr);
	// For a map key the rightmost item is the current one, so the entry has to move to the new
	// right part. It holds the one value left after cutting three at offset 2.
	EXPECT_EQ(map.entry("k"), right);
	EXPECT_TRUE(right->is_deleted());
	EXPECT_TRUE(right->is_linked());
	EXPECT_EQ(right->content.any_values().size(), 1u);
}

TEST(BlockStore, SquashJoinsItemsThatContinueEachOther)
{
	Row row;
	row.add(ItemContent::string("ab"));
	row.add(ItemContent::string("cd"));
	ClientBlockList& list = *row.store.client_list(1);
	// Index 1 names the block to join into the one on its left.
	BlockStore::squash_left(list, 1);
	ASSERT_EQ(list.size(), 1u);
	EXPECT_EQ(list[0].item->content.text(), "abcd");
	EXPECT_EQ(list[0].item->length, 4u);
	// The joined item takes over the right link of the absorbed one, here null. Otherwise it would
	// still point at an item that is no longer in the list.
	EXPECT_EQ(list[0].item->right, nullptr);

	Row binary;
	binary.add(ItemContent::binary(Any::buffer(std::vector<uint8_t>{1})));
	binary.add(ItemContent::binary(Any::buffer(std::vector<uint8_t>{2})));
	// The clocks and origins follow on here too, but binary contents do not join, so both blocks
	// stay.
	BlockStore::squash_left(*binary.store.client_list(1), 1);
	EXPECT_EQ(binary.store.client_list(1)->size(), 2u);

	Row origins;
	origins.add(ItemContent::string("a"));
	Item* b = origins.add(ItemContent::string("b"));
	// Gives the second item a right origin that the first one lacks. Joining would lose that
	// difference, so the two must stay apart.
	b->set_right_origin(Id{9, 9});
	BlockStore::squash_left(*origins.store.client_list(1), 1);
	EXPECT_EQ(origins.store.client_list(1)->size(), 2u);
}

TEST(BlockStore, SquashRepointsTheMapEntry)
{
	BlockStore store;
	Branch map{TypeRef(TypeTag::Map)};
	SharedString key("k");
	Item* left = block::create_item({1, 0}, nullptr, std::nullopt, nullptr, std::nullopt, ParentRef(&map), key, ItemContent::any(values(1))).release();
	Item* right = block::create_item({1, 1}, left, left->last_id(), nullptr, std::nullopt, ParentRef(&map), key, ItemContent::any(values(1))).release();
	left->right = right;
	map.map.emplace(key, right);
	store.append_item(left);
	store.append_item(right);
	BlockStore::squash_left(*store.client_list(1), 1);
	// The entry pointed at the right item, which the join removed from the list, so it must now
	// name the surviving left one.
	EXPECT_EQ(map.entry("k"), left);
	EXPECT_EQ(left->content.any_values().size(), 2u);
}

TEST(BlockStore, CompactAroundDeletions)
{
	BlockStore store;
	store.append_gc_range({4, 0}, 3);
	store.append_gc_range({4, 3}, 3);
	store.append_gc_range({4, 6}, 3);
	DeleteSet deleted;
	// Covers clocks 3 to 8, the second and third ranges. The first is not in the set but is joined
	// as well, because the range after it touches it, leaving one block from 0 to 8 inclusive.
	deleted.insert({4, 3}, 6);
	store.compact_blocks(deleted);
	const ClientBlockList& list = *store.client_list(4);
	ASSERT_EQ(list.size(), 1u);
	EXPECT_EQ(list[0].start, 0u);
	EXPECT_EQ(list[0].gc_end, 8u);

	// An item next to a run never joins it.
	Row row;
	row.add(ItemContent::string("a"));
	row.store.append_gc_range({1, 1}, 2);
	DeleteSet all;
	all.insert({1, 0}, 3);
	row.store.compact_blocks(all);
	EXPECT_EQ(row.store.client_list(1)->size(), 2u);
}

TEST(BlockStore, DeleteSetOfStore)
{
	Row row;
	row.add(ItemContent::any(values(4)));
	Item* deleted = row.add(ItemContent::any(values(2)));
	deleted->set_flag(ItemDeleted, true);
	row.store.append_gc_range({1, 6}, 4);
	row.items.clear();
	BlockStore& store = row.store;
	// Clock 10 continues the row: 4 live values, 2 deleted ones and 4 collected clocks come before
	// it.
	Item* live = block::create_item({1, 10}, nullptr, std::nullopt, nullptr, std::nullopt, ParentRef(&row.parent), {}, ItemContent::any(values(1))).release();
	store.append_item(live);
	DeleteSet set = store.delete_set();
	ASSERT_NE(set.find(1), nullptr);
	EXPECT_FALSE(set.find(1)->is_list());
	// The deleted item (4 to 5) and the collected range (6 to 9) touch and merge into one range
	// whose end is exclusive. The live items on both sides stay out.
	EXPECT_EQ(set.find(1)->items()[0], (ClockRange{4, 10}));
}

TEST(BlockStore, SliceToWholeItem)
{
	Row row;
	Item* item = row.add(ItemContent::any(values(10)));
	// Slice offsets are inclusive, so 3 to 5 means three units. The item of ten is cut twice, into
	// lengths 3, 3 and 4, and the middle one is returned.
	Item* middle = row.store.split_to_whole_item({Block::of_item(item), 3, 5});
	EXPECT_EQ(middle->id, (Id{1, 3}));
	EXPECT_EQ(middle->length, 3u);
	const ClientBlockList& list = *row.store.client_list(1);
	ASSERT_EQ(list.size(), 3u);
	EXPECT_EQ(list[0].length(), 3u);
	EXPECT_EQ(list[1].length(), 3u);
	EXPECT_EQ(list[2].length(), 4u);
	// This slice already covers the whole item, so nothing is cut and the same pointer comes back.
	EXPECT_EQ(row.store.split_to_whole_item({Block::of_item(middle), 0, 2}), middle);
}

// Content of length zero would cover no clock, so create_item returns null for it, whether it is
// empty text, an empty list or a deletion of length 0.
TEST(ItemContent, CreateRejectsEmptyContent)
{
	Branch parent{TypeRef(TypeTag::Array)};
	EXPECT_EQ(block::create_item({1, 0}, nullptr, std::nullopt, nullptr, std::nullopt, ParentRef(&parent), {}, ItemContent::string("")), nullptr);
	EXPECT_EQ(block::create_item({1, 0}, nullptr, std::nullopt, nullptr, std::nullopt, ParentRef(&parent), {}, ItemContent::any({})), nullptr);
	EXPECT_EQ(block::create_item({1, 0}, nullptr, std::nullopt, nullptr, std::nullopt, ParentRef(&parent), {}, ItemContent::deleted(0)), nullptr);

	// A nested type under a root referred to by name takes the root's name.
	auto nested = block::create_item({1, 0}, nullptr, std::nullopt, nullptr, std::nullopt, ParentRef(SharedString("root")), {},
		ItemContent::type(std::make_unique<Branch>(TypeRef(TypeTag::Map))));
	ASSERT_NE(nested, nullptr);
	EXPECT_EQ(nested->content.branch()->name, "root");
	// The nested branch points back to the item that holds it.
	EXPECT_EQ(nested->content.branch()->item, nested.get());
	EXPECT_FALSE(nested->content.is(ContentKind::Format));
	EXPECT_TRUE(nested->is_countable());
}

// A long list held in chunks behaves as one array under inserts and erases anywhere.
TEST(BlockStore, LongListsKeepTheirOrder)
{
	ClientBlockList list;
	std::vector<uint32_t> model;
	for (uint32_t i = 0; i < 3000; ++i)
	{
		list.push_back(Block::of_gc(i * 2, i * 2));
		model.push_back(i * 2);
	}
	// A fixed start value makes the sequence of operations the same on each run, so a failure can
	// be repeated.
	uint64_t state = 7;
	for (int step = 0; step < 4000; ++step)
	{
		state = state * 6364136223846793005ull + 1442695040888963407ull;
		// The + 1 allows a position equal to the size, which inserts at the end.
		const size_t at = static_cast<size_t>(state >> 33) % (model.size() + 1);
		// The low two bits pass through all four values in turn, so three steps out of four
		// insert. An empty list also inserts, since size() - 1 below would wrap around.
		if ((state & 3) != 0 || model.empty())
		{
			list.insert(at, Block::of_gc(static_cast<uint32_t>(step), static_cast<uint32_t>(step)));
			model.insert(model.begin() + static_cast<ptrdiff_t>(at), static_cast<uint32_t>(step));
		}
		else
		{
			const size_t first = std::min(at, model.size() - 1);
			// Removes 1 to 700 blocks, cut off at the end of the list. The range is half-open, so
			// last itself stays.
			const size_t last = std::min(model.size(), first + 1 + (state >> 40) % 700);
			list.erase(first, last);
			model.erase(model.begin() + static_cast<ptrdiff_t>(first), model.begin() + static_cast<ptrdiff_t>(last));
		}
		ASSERT_EQ(list.size(), model.size());
	}
	size_t i = 0;
	for (const Block& block : list)
	{
		ASSERT_EQ(block.start, model[i]);
		// Indexed access and iteration are compared with the same model entry, since both must
		// find the same block.
		EXPECT_EQ(list[i].start, model[i]);
		++i;
	}
	EXPECT_EQ(i, model.size());
}
