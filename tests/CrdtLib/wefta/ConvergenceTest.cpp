/*
 * Replays recorded updates in every possible delivery order and checks that each replica ends with
 * the same content and the same bytes. The tests edit documents with fixed client ids through
 * `write`, where each changing commit becomes one recorded update, and `all_of` gathers those into
 * the list that is permuted. Fixed ids matter because the expected results depend on which client
 * id is larger. The work grows with the factorial of the number of updates, so a few more commits
 * in a test make it much slower.
 */
#include "CrdtLib/wefta/Json.h"
#include "tests/CrdtLib/wefta/DocTestHelpers.h"
#include "tests/CrdtLib/wefta/TestBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

using namespace wefta;

namespace
{
	using Updates = std::vector<std::vector<uint8_t>>;

	// Applies the updates in every order to fresh documents; all end with the same content and
	// the same encoded state.
	void expect_every_order_converges(const Updates& updates, const Any& expected)
	{
		// Indexes are permuted instead of the updates. They must start sorted, because
		// `next_permutation` stops after the last order: three updates run from 0 1 2 to 2 1 0,
		// six passes.
		std::vector<size_t> order(updates.size());
		std::iota(order.begin(), order.end(), 0);
		std::vector<uint8_t> first_state;
		do
		{
			// Client 99 is none of the writers' ids, so the replica never shares a clock sequence
			// with an update it receives.
			Doc replica = test::doc_with_client(99);
			for (size_t i : order)
			{
				test::apply_bytes(replica, updates[i]);
			}
			ASSERT_TRUE(any::eq(test::content(replica), expected)) << any::to_json_text(test::content(replica)) << " vs " << any::to_json_text(expected);
			std::vector<uint8_t> state = test::canonical_state(replica);
			// Empty means that no order has finished yet. A real state cannot be mistaken for it,
			// since even an empty delete set is written as a byte.
			if (first_state.empty())
			{
				first_state = state;
			}
			EXPECT_EQ(test::to_hex(state), test::to_hex(first_state));
			ReadTransaction txn = doc::begin_read(replica);
			// Blocks and deletions that arrived too early are parked in the store. Once all
			// updates are in, nothing may still be waiting, even if the content already looks
			// right.
			EXPECT_FALSE(txn.store().pending_blocks);
			EXPECT_FALSE(txn.store().pending_deletions);
		} while (std::next_permutation(order.begin(), order.end()));
	}

	Updates all_of(std::initializer_list<const test::RecordingDoc*> docs)
	{
		Updates out;
		for (const test::RecordingDoc* d : docs)
		{
			out.insert(out.end(), d->updates->begin(), d->updates->end());
		}
		return out;
	}

	// The second state is taken after `a` has merged `b`, so `b` receives its own items back and
	// must accept them without doubling anything.
	void exchange(test::RecordingDoc& a, test::RecordingDoc& b)
	{
		test::apply_bytes(a.doc, test::full_state(b.doc));
		test::apply_bytes(b.doc, test::full_state(a.doc));
	}

	// The commit happens when `txn` leaves the scope, so one call yields at most one update. An
	// ASSERT that fails in `edit` leaves only the lambda, and the transaction still commits.
	template <class F>
	void write(const Doc& d, F&& edit)
	{
		WriteTransaction txn = doc::begin_write(d);
		edit(txn);
	}

	MapRef root_map(WriteTransaction& txn) { return MapRef(txn.get_or_create_type("root", TypeRef(TypeTag::Map))); }
	ArrayRef root_array(WriteTransaction& txn) { return ArrayRef(txn.get_or_create_type("list", TypeRef(TypeTag::Array))); }
}

TEST(Convergence, ConcurrentMapSetsLargerClientWins)
{
	test::RecordingDoc a(1);
	test::RecordingDoc b(2);
	test::RecordingDoc c(3);
	// The three sets of "k" are concurrent, as no document has seen another. Client 3 has the
	// largest id, so "c" must win in all 120 orders of the five updates.
	write(a.doc, [](WriteTransaction& t) { root_map(t).insert_any(t, "k", Any::string("a")); });
	write(b.doc, [](WriteTransaction& t) { root_map(t).insert_any(t, "k", Any::string("b")); });
	write(c.doc, [](WriteTransaction& t) { root_map(t).insert_any(t, "k", Any::string("c")); });
	write(a.doc, [](WriteTransaction& t) { root_map(t).insert_any(t, "only-a", Any::number(1)); });
	write(b.doc, [](WriteTransaction& t) { root_map(t).insert_any(t, "only-b", Any::number(2)); });

	std::vector<AnyEntry> root;
	root.emplace_back(SharedString("k"), Any::string("c"));
	root.emplace_back(SharedString("only-a"), Any::number(1));
	root.emplace_back(SharedString("only-b"), Any::number(2));
	Any expected = Any::map({{SharedString("root"), Any::map(root)}});
	expect_every_order_converges(all_of({&a, &b, &c}), expected);

	// Two documents that exchange their states end equal too.
	exchange(a, b);
	EXPECT_TRUE(any::eq(test::content(a.doc), test::content(b.doc)));
	const Any ab = test::content(a.doc);
	// Client 3's update never reached these two documents, so here client 2 wins over client 1.
	EXPECT_TRUE(any::eq(*ab.find("root")->find("k"), Any::string("b")));
}

TEST(Convergence, ConcurrentArrayInsertsOrderByClient)
{
	test::RecordingDoc a(1);
	test::RecordingDoc b(2);
	write(a.doc, [](WriteTransaction& t) { ASSERT_TRUE(root_array(t).insert_range(t, 0, {Any::string("x"), Any::string("y")})); });
	// Gives `b` the same x and y, so that the later inserts of both documents compete for the same
	// gaps.
	test::apply_bytes(b.doc, a.updates->front());
	// Both insert between x and y, and at the front.
	write(a.doc, [](WriteTransaction& t) { ASSERT_TRUE(root_array(t).insert(t, 1, InsertableValue(Any::string("a1")))); });
	// `b` has not seen a1, so index 1 is still the gap between x and y. Inserting b0 first would
	// shift that gap to index 2.
	write(b.doc, [](WriteTransaction& t) { ASSERT_TRUE(root_array(t).insert(t, 1, InsertableValue(Any::string("b1")))); });
	write(b.doc, [](WriteTransaction& t) { ASSERT_TRUE(root_array(t).insert(t, 0, InsertableValue(Any::string("b0")))); });
	write(a.doc, [](WriteTransaction& t) { ASSERT_TRUE(root_array(t).insert(t, 0, InsertableValue(Any::string("a0")))); });

	// In each contested gap the smaller client id stands first: a0 before b0, a1 before b1.
	std::vector<Any> list = {Any::string("a0"), Any::string("b0"), Any::string("x"), Any::string("a1"), Any::string("b1"), Any::string("y")};
	Any expected = Any::map({{SharedString("list"), Any::array(list)}});
	expect_every_order_converges(all_of({&a, &b}), expected);
}

TEST(Convergence, ConcurrentDeletesAndInserts)
{
	test::RecordingDoc a(1);
	test::RecordingDoc b(2);
	test::RecordingDoc c(3);
	write(a.doc, [](WriteTransaction& t) {
		ASSERT_TRUE(root_array(t).insert_range(t, 0, {Any::number(0), Any::number(1), Any::number(2), Any::number(3), Any::number(4)}));
		// Both roots are filled in one transaction, so the single first update is enough to seed
		// `b` and `c`.
		root_map(t).insert_any(t, "gone", Any::number(1));
	});
	test::apply_bytes(b.doc, a.updates->front());
	test::apply_bytes(c.doc, a.updates->front());
	write(a.doc, [](WriteTransaction& t) { ASSERT_TRUE(root_array(t).remove_range(t, 1, 2)); });
	write(b.doc, [](WriteTransaction& t) {
		// Removes 2 and 3 while `a` removes 1 and 2. Element 2 is deleted twice and the union 1,
		// 2, 3 disappears.
		ASSERT_TRUE(root_array(t).remove_range(t, 2, 2));
		root_map(t).remove(t, "gone");
	});
	// "c" goes between 1 and 2, which the other clients both delete. It must survive without its
	// neighbours and end between 0 and 4.
	write(c.doc, [](WriteTransaction& t) { ASSERT_TRUE(root_array(t).insert(t, 2, InsertableValue(Any::string("c")))); });

	Any expected = Any::map({
		{SharedString("list"), Any::array({Any::number(0), Any::string("c"), Any::number(4)})},
		{SharedString("root"), Any::map({})},
	});
	expect_every_order_converges(all_of({&a, &b, &c}), expected);
}

TEST(Convergence, NestedTypesAndOutOfOrderDelivery)
{
	test::RecordingDoc a(1);
	write(a.doc, [](WriteTransaction& t) {
		MapRef level = root_map(t).insert_new_map(t, "level");
		level.insert_any(t, "height", Any::number(3));
	});
	write(a.doc, [](WriteTransaction& t) {
		MapRef level(root_map(t).get("level")->as_branch());
		level.insert_any(t, "height", Any::number(4));
		level.insert(t, "rooms", InsertableValue::array({InsertableValue(Any::string("r1")), InsertableValue::map({{SharedString("n"), InsertableValue(Any::number(2))}})}));
	});
	write(a.doc, [](WriteTransaction& t) {
		MapRef level(root_map(t).get("level")->as_branch());
		ArrayRef rooms(level.get("rooms")->as_branch());
		// This update only removes "r1". Delivered first, it deletes an item the replica does not
		// have yet, so the deletion has to wait.
		ASSERT_TRUE(rooms.remove_range(t, 0, 1));
	});
	const Any expected = test::content(a.doc);
	// Later updates first: they wait for the earlier ones, then integrate in the same transaction.
	expect_every_order_converges(*a.updates, expected);
	// `expected` came from the writer itself, so this literal makes sure that the writer was right
	// too.
	EXPECT_TRUE(any::eq(*expected.find("root"), *any::from_json_text("{\"level\":{\"height\":4,\"rooms\":[{\"n\":2}]}}")));
}
