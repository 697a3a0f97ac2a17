// The walks of an item list in the order its elements are seen (through moves, and cut between two
// positions), finding the item at an index, and the clean-up of moves that would contain themselves.
#include "CrdtLib/wefta/BlockIterator.h"
#include "CrdtLib/wefta/Branch.h"
#include "CrdtLib/wefta/Item.h"
#include "CrdtLib/wefta/Iter.h"
#include "CrdtLib/wefta/Move.h"
#include "CrdtLib/wefta/Moving.h"
#include "CrdtLib/wefta/types/TextRef.h"
#include "tests/CrdtLib/wefta/DocTestHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

using namespace wefta;

namespace
{
	ArrayRef list_of(WriteTransaction& txn) { return ArrayRef(txn.get_or_create_type("list", TypeRef(TypeTag::Array))); }
	TextRef text_of(WriteTransaction& txn) { return TextRef(txn.get_or_create_type("text", TypeRef(TypeTag::Text))); }

	StickyIndex at(uint32_t clock, Assoc assoc) { return {IndexScope::relative(Id{1, clock}), assoc}; }

	// The live letters in the order the visible-order walk yields them.
	std::string walked(WriteTransaction& txn)
	{
		std::string out;
		MoveWalk walk(list_of(txn).branch()->start);
		while (Item* item = walk.next_item(txn.store()))
		{
			EXPECT_FALSE(item->content.is(ContentKind::Move)) << "move items are walked into, never yielded";
			if (item->is_deleted() || !item->content.is(ContentKind::Any))
			{
				continue;
			}
			for (const Any& value : item->content.any_values())
			{
				out += value.as_string();
			}
		}
		return out;
	}

	std::string read(WriteTransaction& txn)
	{
		std::string out;
		for (const Value& value : list_of(txn).values(txn))
		{
			out += value.as_any().as_string();
		}
		return out;
	}

	// "abcdef" as one item of client 1, clocks 0 to 5.
	Doc doc_with_list(uint64_t client = 1)
	{
		Doc d = test::doc_with_client(client, /*gc=*/false);
		WriteTransaction txn = doc::begin_write(d);
		std::vector<Any> letters;
		for (char letter : std::string("abcdef"))
		{
			letters.push_back(Any::string(std::string(1, letter)));
		}
		EXPECT_TRUE(list_of(txn).insert_range(txn, 0, std::move(letters)));
		return d;
	}

	// The element at source moved to stand before the element at target, both indexes before the move.
	std::string model_move(std::string letters, uint32_t source, uint32_t target)
	{
		const char letter = letters[source];
		letters.insert(letters.begin() + target, letter);
		letters.erase(letters.begin() + (target <= source ? source + 1 : source));
		return letters;
	}
}

TEST(VisibleOrder, WalkFollowsEveryMoveAsTheArrayReads)
{
	using Moves = std::vector<std::pair<uint32_t, uint32_t>>;
	const Moves cases[] = {
		{},
		{{0, 6}},
		{{5, 0}},
		{{2, 5}},
		{{0, 6}, {0, 6}},
		{{1, 4}, {3, 0}, {5, 2}},
		{{0, 6}, {5, 0}},
		{{4, 1}, {1, 4}, {2, 6}, {0, 3}},
	};
	for (const Moves& moves : cases)
	{
		Doc d = doc_with_list();
		std::string expected = "abcdef";
		std::string trace;
		for (const auto& [source, target] : moves)
		{
			WriteTransaction txn = doc::begin_write(d);
			ASSERT_TRUE(list_of(txn).move_to(txn, source, target));
			expected = model_move(expected, source, target);
			trace += std::to_string(source) + "->" + std::to_string(target) + " ";
		}
		WriteTransaction txn = doc::begin_write(d);
		EXPECT_EQ(read(txn), expected) << trace;
		EXPECT_EQ(walked(txn), expected) << trace;
	}
}

TEST(VisibleOrder, WalkYieldsDeletedItemsInPlaceAndSkipsAMoveWithoutRange)
{
	Doc d = doc_with_list();
	WriteTransaction txn = doc::begin_write(d);
	ASSERT_TRUE(list_of(txn).remove_range(txn, 1, 2));
	// A move whose start is no item position claims nothing and is walked past.
	BlockIterator it(list_of(txn).branch());
	ASSERT_TRUE(it.try_forward(txn, 1));
	it.insert_move_item(txn, StickyIndex{IndexScope::root(SharedString("list")), Assoc::After}, at(4, Assoc::After));

	std::string all;
	MoveWalk walk(list_of(txn).branch()->start);
	while (Item* item = walk.next_item(txn.store()))
	{
		for (const Any& value : item->content.any_values())
		{
			all += item->is_deleted() ? "-" : value.as_string();
		}
	}
	EXPECT_EQ(all, "a--def");
}

TEST(VisibleOrder, RangeSlicesCutBetweenTwoPositions)
{
	struct Case
	{
		const char* name;
		StickyIndex start;
		StickyIndex end;
		const char* slices;
	};
	const Case cases[] = {
		{"across the border", at(1, Assoc::Before), at(3, Assoc::After), "bc|d"},
		{"start after its id", at(1, Assoc::After), at(3, Assoc::After), "c|d"},
		{"end before its id", at(1, Assoc::Before), at(3, Assoc::Before), "bc"},
		{"inside one item", at(4, Assoc::Before), at(5, Assoc::After), "ef"},
		{"start after the last unit of an item goes on in the next", at(2, Assoc::After), at(4, Assoc::After), "de"},
		{"empty: end before the start unit", at(1, Assoc::Before), at(1, Assoc::Before), ""},
		{"whole list from a start that is no item position", StickyIndex{IndexScope::root(SharedString("list")), Assoc::After},
			at(5, Assoc::After), "abc|def"},
	};
	for (const Case& c : cases)
	{
		Doc d = doc_with_list();
		WriteTransaction txn = doc::begin_write(d);
		// Cut the list into "abc" and "def" so that ranges can cross an item border.
		Item* whole = txn.store().blocks.find_item(Id{1, 0});
		ASSERT_NE(whole, nullptr);
		txn.store().blocks.split_item_in_list(*whole, 3);

		std::string out;
		RangeSlices slices(c.start, c.end, list_of(txn).branch()->start);
		bool first = true;
		while (std::optional<ItemRangeSlice> slice = slices.next_slice(txn.store()))
		{
			if (!first)
			{
				out += "|";
			}
			first = false;
			const AnyList& values = slice->item->content.any_values();
			ASSERT_LE(slice->first, slice->last);
			ASSERT_LT(slice->last, values.size());
			for (uint32_t offset = slice->first; offset <= slice->last; ++offset)
			{
				out += values[offset].as_string();
			}
		}
		EXPECT_EQ(out, c.slices) << c.name;
	}
}

TEST(VisibleOrder, IndexToItemSplitsInsideAnItemAndNeverAtItsBorder)
{
	Doc d = test::doc_with_client(1, /*gc=*/false);
	WriteTransaction txn = doc::begin_write(d);
	text_of(txn).insert(txn, 0, "abc");
	text_of(txn).insert(txn, 3, "def");
	ASSERT_TRUE(text_of(txn).remove_range(txn, 1, 1));
	Branch* text = text_of(txn).branch();

	struct Case
	{
		uint32_t index;
		const char* left;
		const char* right;
	};
	// Live: "a" "c" "def" after the cut of "abc" by the deletion; the deleted "b" never counts.
	const Case cases[] = {{1, "a", "b"}, {2, "c", "def"}, {3, "d", "ef"}, {5, "ef", ""}, {4, "e", "f"}, {9, "", ""}};
	for (const Case& c : cases)
	{
		const auto [left, right] = branch::index_to_item(txn, text->start, c.index);
		EXPECT_EQ(left ? left->content.text() : "", c.left) << c.index;
		EXPECT_EQ(right ? right->content.text() : "", c.right) << c.index;
	}
	EXPECT_EQ(text_of(txn).get_string(txn), "acdef");
}

// Two peers each move a range into which the other concurrently puts its move item, and each
// range holds the other's move item: the ranges would contain each other. Integration deletes one
// as clean-up, and both peers read the same list.
TEST(VisibleOrder, MovesThatWouldContainEachOtherAreCleanedUp)
{
	Doc one = test::doc_with_client(1, /*gc=*/false);
	Doc two = test::doc_with_client(2, /*gc=*/false);
	{
		WriteTransaction txn = doc::begin_write(one);
		ASSERT_TRUE(list_of(txn).insert_range(txn, 0, {Any::string("a"), Any::string("b"), Any::string("c"), Any::string("d"), Any::string("z")}));
	}
	test::apply_bytes(two, test::full_state(one));
	{
		// Between d and z, taking a to d.
		WriteTransaction txn = doc::begin_write(one);
		BlockIterator it(list_of(txn).branch());
		ASSERT_TRUE(it.try_forward(txn, 4));
		it.insert_move_item(txn, at(0, Assoc::After), at(3, Assoc::Before));
	}
	{
		// Between b and c, taking d to z.
		WriteTransaction txn = doc::begin_write(two);
		BlockIterator it(list_of(txn).branch());
		ASSERT_TRUE(it.try_forward(txn, 2));
		it.insert_move_item(txn, at(3, Assoc::After), at(4, Assoc::Before));
	}
	test::apply_bytes(one, test::full_state(two));
	test::apply_bytes(two, test::full_state(one));

	std::string seen_by_one;
	{
		WriteTransaction txn = doc::begin_write(one);
		seen_by_one = read(txn);
		EXPECT_EQ(walked(txn), seen_by_one);
		int live_moves = 0;
		for (Item* item = list_of(txn).branch()->start; item; item = item->right)
		{
			if (item->content.is(ContentKind::Move) && !item->is_deleted())
			{
				++live_moves;
				std::unordered_set<Item*> visited;
				EXPECT_FALSE(moving::find_move_loop(txn.store(), item, visited)) << "a live move still loops";
			}
		}
		EXPECT_EQ(live_moves, 1);
	}
	WriteTransaction txn = doc::begin_write(two);
	EXPECT_EQ(read(txn), seen_by_one);
	EXPECT_EQ(walked(txn), seen_by_one);
	std::string sorted = seen_by_one;
	std::sort(sorted.begin(), sorted.end());
	EXPECT_EQ(sorted, "abcdz");
}

// A move that takes another move item reaches it, and reports a loop when it was met before.
TEST(VisibleOrder, FindMoveLoopFollowsMovesIntoMoves)
{
	Doc d = doc_with_list();
	WriteTransaction txn = doc::begin_write(d);
	ASSERT_TRUE(list_of(txn).move_to(txn, 0, 6));
	Item* inner = txn.store().blocks.find_item(Id{1, 6});
	ASSERT_NE(inner, nullptr);
	ASSERT_TRUE(inner->content.is(ContentKind::Move));
	BlockIterator it(list_of(txn).branch());
	it.insert_move_item(txn, StickyIndex{IndexScope::relative(inner->id), Assoc::After}, StickyIndex{IndexScope::relative(inner->id), Assoc::Before});
	Item* outer = txn.store().blocks.find_item(Id{1, 7});
	ASSERT_NE(outer, nullptr);
	ASSERT_TRUE(outer->content.is(ContentKind::Move));
	EXPECT_EQ(inner->moved_by, outer);
	EXPECT_EQ(read(txn), "abcdef");

	std::unordered_set<Item*> visited;
	EXPECT_FALSE(moving::find_move_loop(txn.store(), outer, visited));
	EXPECT_EQ(visited, (std::unordered_set<Item*>{outer, inner}));
	std::unordered_set<Item*> met_before{inner};
	EXPECT_TRUE(moving::find_move_loop(txn.store(), outer, met_before));
}
