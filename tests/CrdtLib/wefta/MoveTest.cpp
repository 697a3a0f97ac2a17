#include "CrdtLib/wefta/BlockIterator.h"
#include "CrdtLib/wefta/Moving.h"
#include "tests/CrdtLib/wefta/DocTestHelpers.h"
#include "tests/CrdtLib/wefta/TestBytes.h"

#include <gtest/gtest.h>

using namespace wefta;

namespace
{
	ArrayRef list_of(WriteTransaction& txn) { return ArrayRef(txn.get_or_create_type("list", TypeRef(TypeTag::Array))); }

	std::string letters(const Doc& d)
	{
		ReadTransaction txn = doc::begin_read(d);
		std::string out;
		Branch* list = txn.store().root_types.find(std::string_view("list"))->second.get();
		for (const Value& v : ArrayRef(list).values(txn))
		{
			out += v.as_any().as_string();
		}
		return out;
	}

	void fill(const Doc& d, std::vector<Any> values)
	{
		WriteTransaction txn = doc::begin_write(d);
		ASSERT_TRUE(list_of(txn).insert_range(txn, 0, std::move(values)));
	}

	std::vector<Any> abc() { return {Any::string("a"), Any::string("b"), Any::string("c")}; }
}

TEST(Moves, SingleElement)
{
	struct Case
	{
		uint32_t from;
		uint32_t to;
		const char* result;
	};
	const Case cases[] = {{0, 3, "bca"}, {2, 0, "cab"}, {2, 2, "abc"}, {2, 3, "abc"}, {0, 2, "bac"}, {1, 0, "bac"}};
	for (const Case& c : cases)
	{
		Doc d = test::doc_with_client(1);
		fill(d, abc());
		{
			WriteTransaction txn = doc::begin_write(d);
			ASSERT_TRUE(list_of(txn).move_to(txn, c.from, c.to));
			EXPECT_EQ(list_of(txn).len(), 3u);
		}
		EXPECT_EQ(letters(d), c.result) << c.from << " -> " << c.to;
	}
	Doc d = test::doc_with_client(1);
	fill(d, abc());
	WriteTransaction txn = doc::begin_write(d);
	Status<std::string> source = list_of(txn).move_to(txn, 3, 0);
	ASSERT_FALSE(source);
	EXPECT_EQ(source.error(), "`source` index parameter is beyond the range of an array");
	Status<std::string> target = list_of(txn).move_to(txn, 0, 7);
	ASSERT_FALSE(target);
	EXPECT_EQ(target.error(), "`target` index parameter 7 is outside of the range of an array");
}

TEST(Moves, WireFormOfAFreshMove)
{
	test::RecordingDoc d(1);
	fill(d.doc, abc());
	{
		WriteTransaction txn = doc::begin_write(d.doc);
		ASSERT_TRUE(list_of(txn).move_to(txn, 0, 3));
	}
	// The move item (1, 3) after c (1, 2): info 0x8B (left origin, content ref 11), left origin
	// 01 02, then the move: 83 01 (priority 1, collapsed, start after) and the start id 01 00.
	EXPECT_EQ(test::to_hex(d.updates->back()), test::to_hex(test::hex("01 01 01 03 8B 01 02 83 01 01 00 00")));
}

TEST(Moves, MovingTwiceDeletesTheEarlierMove)
{
	Doc d = test::doc_with_client(1);
	fill(d, abc());
	{
		WriteTransaction txn = doc::begin_write(d);
		ASSERT_TRUE(list_of(txn).move_to(txn, 0, 3));
	}
	{
		WriteTransaction txn = doc::begin_write(d);
		ASSERT_TRUE(list_of(txn).move_to(txn, 2, 0));
	}
	EXPECT_EQ(letters(d), "abc");
	const Item* first_move = d.shared().store.blocks.find_item({1, 3});
	ASSERT_TRUE(first_move);
	EXPECT_TRUE(first_move->is_deleted());
	// Removing the element at its new place deletes the element's own item.
	{
		WriteTransaction txn = doc::begin_write(d);
		ASSERT_TRUE(list_of(txn).remove_range(txn, 0, 1));
	}
	EXPECT_EQ(letters(d), "bc");
}

TEST(Moves, ConcurrentMovesEndAtTheHigherIdMove)
{
	test::RecordingDoc a(1);
	test::RecordingDoc b(2);
	fill(a.doc, abc());
	test::apply_bytes(b.doc, a.updates->back());
	{
		WriteTransaction txn = doc::begin_write(a.doc);
		ASSERT_TRUE(list_of(txn).move_to(txn, 0, 2));
	}
	{
		WriteTransaction txn = doc::begin_write(b.doc);
		ASSERT_TRUE(list_of(txn).move_to(txn, 0, 3));
	}
	EXPECT_EQ(letters(a.doc), "bac");
	EXPECT_EQ(letters(b.doc), "bca");
	const std::vector<uint8_t> move_of_a = a.updates->back();
	test::apply_bytes(a.doc, b.updates->back());
	test::apply_bytes(b.doc, move_of_a);
	// Both moves have priority 1; client 2's move item has the higher id.
	EXPECT_EQ(letters(a.doc), "bca");
	EXPECT_EQ(letters(b.doc), "bca");
	// Neither deletes the losing move, whichever order the two arrived in: the documents hold the
	// same state without another message.
	EXPECT_EQ(test::to_hex(test::canonical_state(a.doc)), test::to_hex(test::canonical_state(b.doc)));
}

TEST(Moves, DeletingTheWinnerReappliesTheLoser)
{
	test::RecordingDoc a(1);
	test::RecordingDoc b(2);
	fill(a.doc, abc());
	const std::vector<uint8_t> filled = a.updates->back();
	test::apply_bytes(b.doc, filled);
	{
		WriteTransaction txn = doc::begin_write(b.doc);
		ASSERT_TRUE(list_of(txn).move_to(txn, 0, 3));
	}
	{
		WriteTransaction txn = doc::begin_write(a.doc);
		ASSERT_TRUE(list_of(txn).move_to(txn, 0, 2));
	}
	const std::vector<uint8_t> winner = b.updates->back();
	const std::vector<uint8_t> loser = a.updates->back();
	// A third document receives both moves, in either order, and keeps the losing one in the
	// winner's overrides.
	for (bool winner_first : {true, false})
	{
		Doc c = test::doc_with_client(3);
		test::apply_bytes(c, filled);
		test::apply_bytes(c, winner_first ? winner : loser);
		test::apply_bytes(c, winner_first ? loser : winner);
		EXPECT_EQ(letters(c), "bca") << winner_first;
		{
			WriteTransaction txn = doc::begin_write(c);
			Item* move = txn.store().blocks.find_item({2, 0});
			ASSERT_TRUE(move && move->content.is(ContentKind::Move));
			txn.mark_item_deleted(move);
		}
		EXPECT_EQ(letters(c), "bac") << winner_first;
	}
}

TEST(Moves, IteratorFollowsARangeMove)
{
	Doc d = test::doc_with_client(1);
	fill(d, {Any::string("a"), Any::string("b"), Any::string("c"), Any::string("d")});
	{
		WriteTransaction txn = doc::begin_write(d);
		Branch* list = txn.get_or_create_type("list", TypeRef(TypeTag::Array));
		BlockIterator it(list);
		ASSERT_TRUE(it.try_forward(txn, 0));
		it.insert_move_item(txn, {IndexScope::relative({1, 2}), Assoc::After}, {IndexScope::relative({1, 3}), Assoc::Before});
	}
	EXPECT_EQ(letters(d), "cdab");
	ReadTransaction txn = doc::begin_read(d);
	Branch* list = txn.store().root_types.find(std::string_view("list"))->second.get();
	EXPECT_EQ(ArrayRef(list).len(), 4u);
	EXPECT_TRUE(any::eq(ArrayRef(list).get(txn, 1)->as_any(), Any::string("d")));
	ArrayIterator iter(txn, list);
	std::string walked;
	while (std::optional<Value> v = iter.next())
	{
		walked += v->as_any().as_string();
	}
	EXPECT_EQ(walked, "cdab");
}

// A local range move takes an element from a one-element move, which it deletes, and another from
// the range move that one had overridden. Deleting the one-element move re-applies the range move,
// which must not take back what the new move already holds: peers that receive the new move hold it
// whole.
TEST(Moves, ALocalMoveTakingOverAOneElementMoveKeepsItsWholeRange)
{
	test::RecordingDoc a(1);
	fill(a.doc, {Any::string("a"), Any::string("b"), Any::string("c"), Any::string("d")});
	auto move_range = [&](uint32_t index) {
		WriteTransaction txn = doc::begin_write(a.doc);
		BlockIterator it(list_of(txn).branch());
		ASSERT_TRUE(it.try_forward(txn, index));
		it.insert_move_item(txn, {IndexScope::relative({1, 0}), Assoc::After}, {IndexScope::relative({1, 1}), Assoc::Before});
	};
	move_range(4);
	EXPECT_EQ(letters(a.doc), "cdab");
	{
		WriteTransaction txn = doc::begin_write(a.doc);
		ASSERT_TRUE(list_of(txn).move_to(txn, 3, 0));
	}
	EXPECT_EQ(letters(a.doc), "bcda");
	move_range(2);
	EXPECT_EQ(letters(a.doc), "cabd");

	Doc b = test::doc_with_client(2);
	for (const std::vector<uint8_t>& update : *a.updates)
	{
		test::apply_bytes(b, update);
	}
	EXPECT_EQ(letters(b), "cabd");
}

// Two concurrent range moves, each placed inside the other's range, form a loop once both are in.
// Which of them is deleted as clean-up must not depend on which arrives first.
TEST(Moves, ALoopOfConcurrentMovesEndsTheSameInEitherArrivalOrder)
{
	test::RecordingDoc a(1);
	test::RecordingDoc b(2);
	fill(a.doc, {Any::string("a"), Any::string("b"), Any::string("c"), Any::string("d"), Any::string("e"), Any::string("f")});
	const std::vector<uint8_t> filled = a.updates->back();
	test::apply_bytes(b.doc, filled);
	auto move_range = [](const Doc& d, uint32_t index, Id first, Id last) {
		WriteTransaction txn = doc::begin_write(d);
		BlockIterator it(list_of(txn).branch());
		ASSERT_TRUE(it.try_forward(txn, index));
		it.insert_move_item(txn, {IndexScope::relative(first), Assoc::After}, {IndexScope::relative(last), Assoc::Before});
	};
	// a, b before e; d, e between a and b.
	move_range(a.doc, 4, {1, 0}, {1, 1});
	move_range(b.doc, 1, {1, 3}, {1, 4});
	EXPECT_EQ(letters(a.doc), "cdabef");
	EXPECT_EQ(letters(b.doc), "adebcf");
	const std::vector<uint8_t> from_a = a.updates->back();
	const std::vector<uint8_t> from_b = b.updates->back();
	test::apply_bytes(a.doc, from_b);
	test::apply_bytes(b.doc, from_a);
	EXPECT_EQ(letters(a.doc), letters(b.doc));
	for (bool a_first : {true, false})
	{
		Doc c = test::doc_with_client(3);
		test::apply_bytes(c, filled);
		test::apply_bytes(c, a_first ? from_a : from_b);
		test::apply_bytes(c, a_first ? from_b : from_a);
		EXPECT_EQ(letters(c), letters(a.doc)) << a_first;
		EXPECT_EQ(test::canonical_state(c), test::canonical_state(a.doc)) << a_first;
	}
}

// A range move put inside its own range would contain itself: it is deleted as clean-up.
TEST(Moves, AMoveInsideItsOwnRangeIsDeleted)
{
	Doc d = test::doc_with_client(1, /*gc=*/false);
	fill(d, abc());
	{
		WriteTransaction txn = doc::begin_write(d);
		BlockIterator it(list_of(txn).branch());
		ASSERT_TRUE(it.try_forward(txn, 1));
		it.insert_move_item(txn, {IndexScope::relative({1, 0}), Assoc::After}, {IndexScope::relative({1, 2}), Assoc::Before});
	}
	EXPECT_EQ(letters(d), "abc");
	ReadTransaction txn = doc::begin_read(d);
	const Item* move = txn.store().blocks.find_item({1, 3});
	ASSERT_TRUE(move && move->content.is(ContentKind::Move));
	EXPECT_TRUE(move->is_deleted());
}

namespace
{
	// One range move in a transaction of its own.
	void move_range(const Doc& d, uint32_t from, uint32_t count, uint32_t to)
	{
		WriteTransaction txn = doc::begin_write(d);
		test::move_range(txn, list_of(txn).branch(), from, count, to);
	}

	std::vector<Any> letters_of(std::string_view text)
	{
		std::vector<Any> values;
		for (char c : text)
		{
			values.push_back(Any::string(std::string(1, c)));
		}
		return values;
	}
}

// Elements next to each other in the array can lie the other way round in the item list (one was
// moved): a range from the first to the second ends before it starts there and moves nothing, and
// the array keeps every element reachable by index.
TEST(Moves, ARangeThatEndsBeforeItStartsMovesNothing)
{
	Doc d = test::doc_with_client(1);
	fill(d, letters_of("abcd"));
	{
		WriteTransaction txn = doc::begin_write(d);
		ASSERT_TRUE(list_of(txn).move_to(txn, 0, 4));
	}
	ASSERT_EQ(letters(d), "bcda");
	// "d" and "a" as a range.
	move_range(d, 2, 2, 0);
	EXPECT_EQ(letters(d), "bcda");
	{
		WriteTransaction txn = doc::begin_write(d);
		EXPECT_EQ(list_of(txn).len(), 4u);
		ASSERT_TRUE(list_of(txn).insert_range(txn, 0, {Any::string("x")}));
		ASSERT_TRUE(list_of(txn).remove_range(txn, 4, 1));
	}
	EXPECT_EQ(letters(d), "xbcd");
}

// A place inside the first item of a moved range, past its first element, is inside the range: an
// element inserted there stands in the range, and nothing outside the array is cut.
TEST(Moves, InsertingInsideTheFirstItemOfARangeStaysInTheRange)
{
	Doc d = test::doc_with_client(1);
	fill(d, letters_of("abcd"));
	move_range(d, 1, 2, 4);
	{
		WriteTransaction txn = doc::begin_write(d);
		// The clock after the move item, written in another shared type.
		MapRef(txn.get_or_create_type("map", TypeRef(TypeTag::Map))).insert_any(txn, "k", Any::number(1));
	}
	ASSERT_EQ(letters(d), "adbc");
	{
		WriteTransaction txn = doc::begin_write(d);
		ASSERT_TRUE(list_of(txn).insert_range(txn, 3, {Any::string("x")}));
	}
	EXPECT_EQ(letters(d), "adbxc");
	ReadTransaction txn = doc::begin_read(d);
	const Item* entry = txn.store().blocks.find_item({1, 5});
	ASSERT_TRUE(entry);
	EXPECT_EQ(entry->length, 1u);
	EXPECT_EQ(entry->right, nullptr);
}

// An element inserted inside a moved range belongs to that move, also where its neighbours have
// since been taken by stronger one-element moves whose ranges end beside it: a document that
// receives the moves first places it in the range too.
TEST(Moves, AnElementBetweenTwoTakenNeighboursStaysInItsRange)
{
	test::RecordingDoc a(1);
	test::RecordingDoc b(2);
	fill(a.doc, letters_of("abcde"));
	move_range(a.doc, 1, 3, 5);
	for (const std::vector<uint8_t>& update : *a.updates)
	{
		test::apply_bytes(b.doc, update);
	}
	ASSERT_EQ(letters(a.doc), "aebcd");
	{
		WriteTransaction txn = doc::begin_write(a.doc);
		ASSERT_TRUE(list_of(txn).insert_range(txn, 3, {Any::string("x")}));
	}
	ASSERT_EQ(letters(a.doc), "aebxcd");
	{
		WriteTransaction txn = doc::begin_write(b.doc);
		ASSERT_TRUE(list_of(txn).move_to(txn, 2, 0));
		ASSERT_TRUE(list_of(txn).move_to(txn, 3, 0));
	}
	ASSERT_EQ(letters(b.doc), "cbaed");
	const std::vector<uint8_t> insert = a.updates->back();
	for (const std::vector<uint8_t>& update : *b.updates)
	{
		test::apply_bytes(a.doc, update);
	}
	test::apply_bytes(b.doc, insert);
	EXPECT_EQ(letters(a.doc), "cbaexd");
	EXPECT_EQ(letters(b.doc), letters(a.doc));
	EXPECT_EQ(test::to_hex(test::canonical_state(b.doc)), test::to_hex(test::canonical_state(a.doc)));
}

// Elements a received range takes are held by one move and join their neighbours in the range,
// whether a one-element move held them before or none did: a copy opened from the encoding, which
// integrates everything at once, joins them too.
TEST(Moves, ElementsTakenByAReceivedRangeJoinAsInACopy)
{
	test::RecordingDoc a(1);
	fill(a.doc, abc());
	{
		WriteTransaction txn = doc::begin_write(a.doc);
		ASSERT_TRUE(list_of(txn).move_to(txn, 0, 3));
	}
	ASSERT_EQ(letters(a.doc), "bca");
	test::RecordingDoc b(2);
	for (const std::vector<uint8_t>& update : *a.updates)
	{
		test::apply_bytes(b.doc, update);
	}
	{
		WriteTransaction txn = doc::begin_write(b.doc);
		BlockIterator it(list_of(txn).branch());
		ASSERT_TRUE(it.try_forward(txn, 3));
		it.insert_move_item(txn, {IndexScope::relative({1, 0}), Assoc::After}, {IndexScope::relative({1, 1}), Assoc::Before});
	}
	test::apply_bytes(a.doc, b.updates->back());
	EXPECT_EQ(letters(a.doc), "cab");
	const std::vector<uint8_t> state = test::full_state(a.doc);
	Doc copy = test::doc_with_client(3);
	test::apply_bytes(copy, state);
	EXPECT_EQ(test::to_hex(test::full_state(copy)), test::to_hex(state));
}
