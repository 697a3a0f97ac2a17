// Updates delivered out of order wait as pending blocks and deletions until what they need arrives;
// every order, with repeats, and a save taken while some wait must end as the in-order delivery.
#include "CrdtLib/wefta/Json.h"
#include "CrdtLib/wefta/types/TextRef.h"
#include "tests/CrdtLib/wefta/DocTestHelpers.h"
#include "tests/CrdtLib/wefta/TestBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

using namespace wefta;

namespace
{
	using Updates = std::vector<std::vector<uint8_t>>;

	// Writers edit a text and a map of nested maps, now and then exchanging their states, so that
	// updates name each other's items as neighbours and parents.
	struct History
	{
		Updates updates;
		Any content;
		std::vector<uint8_t> state;
	};

	struct Writing
	{
		int writers = 2;
		int steps = 240;
		// Inserted runs are up to this long.
		uint32_t longest_run = 3;
	};

	template <class Pick>
	void edit(const Doc& d, int step, uint32_t longest_run, Pick& pick)
	{
		WriteTransaction txn = doc::begin_write(d);
		TextRef text(txn.get_or_create_type("text", TypeRef(TypeTag::Text)));
		MapRef map(txn.get_or_create_type("map", TypeRef(TypeTag::Map)));
		const uint32_t length = text.len();
		switch (pick(4))
		{
		case 0:
		case 1:
			text.insert(txn, pick(length + 1), std::string(1 + pick(longest_run), static_cast<char>('a' + pick(26))));
			break;
		case 2:
			if (length > 0)
			{
				const uint32_t at = pick(length);
				(void)text.remove_range(txn, at, 1 + pick(std::min<uint32_t>(3, length - at)));
			}
			break;
		default:
		{
			const std::string key = "k" + std::to_string(pick(4));
			if (std::optional<Value> entry = map.get(key); entry && entry->is_branch() && pick(2) == 0)
			{
				MapRef(entry->as_branch()).insert_any(txn, "v" + std::to_string(pick(3)), Any::number(step));
			}
			else
			{
				(void)map.insert_new_map(txn, key);
			}
			break;
		}
		}
	}

	History write(uint64_t seed, const Writing& writing = {})
	{
		test::RecordingDoc a(1);
		test::RecordingDoc b(2);
		std::mt19937_64 random(seed);
		auto pick = [&](uint32_t n) { return n == 0 ? 0u : static_cast<uint32_t>(random() % n); };
		for (int step = 0; step < writing.steps; ++step)
		{
			const Doc& d = writing.writers == 1 || pick(2) == 0 ? a.doc : b.doc;
			edit(d, step, writing.longest_run, pick);
			if (step % 17 == 16)
			{
				test::apply_bytes(a.doc, test::full_state(b.doc));
				test::apply_bytes(b.doc, test::full_state(a.doc));
			}
		}
		test::apply_bytes(a.doc, test::full_state(b.doc));
		test::apply_bytes(b.doc, test::full_state(a.doc));
		History history;
		history.updates = *a.updates;
		history.updates.insert(history.updates.end(), b.updates->begin(), b.updates->end());
		// Read as a replica reads it: root types that only updates made have no kind of their own.
		Doc replica = test::doc_with_client(97);
		test::apply_bytes(replica, test::full_state(a.doc));
		history.content = test::content(replica);
		history.state = test::canonical_state(a.doc);
		return history;
	}

	void expect_as_in_order(const Doc& replica, const History& history)
	{
		EXPECT_TRUE(any::eq(test::content(replica), history.content)) << any::to_json_text(test::content(replica)) << " vs " << any::to_json_text(history.content);
		EXPECT_EQ(test::to_hex(test::canonical_state(replica)), test::to_hex(history.state));
		ReadTransaction txn = doc::begin_read(replica);
		EXPECT_FALSE(txn.store().pending_blocks);
		EXPECT_FALSE(txn.store().pending_deletions);
	}

	struct Delivery
	{
		const char* name;
		// The indices of the updates in the order they arrive; an index may come twice.
		std::vector<size_t> (*order)(size_t count, std::mt19937_64& random);
	};

	std::vector<size_t> in_order(size_t count, std::mt19937_64&)
	{
		std::vector<size_t> order(count);
		std::iota(order.begin(), order.end(), 0);
		return order;
	}

	std::vector<size_t> reversed(size_t count, std::mt19937_64& random)
	{
		std::vector<size_t> order = in_order(count, random);
		std::reverse(order.begin(), order.end());
		return order;
	}

	std::vector<size_t> shuffled(size_t count, std::mt19937_64& random)
	{
		std::vector<size_t> order = in_order(count, random);
		std::shuffle(order.begin(), order.end(), random);
		return order;
	}

	// Every fifth update comes a second time, somewhere later.
	std::vector<size_t> shuffled_with_repeats(size_t count, std::mt19937_64& random)
	{
		std::vector<size_t> order = shuffled(count, random);
		for (size_t i = 0; i < count; i += 5)
		{
			const size_t at = i + 1 + static_cast<size_t>(random() % (order.size() - i));
			order.insert(order.begin() + static_cast<ptrdiff_t>(std::min(at, order.size())), order[i]);
		}
		return order;
	}

	const Delivery deliveries[] = {
		{"in order", in_order},
		{"reversed", reversed},
		{"shuffled", shuffled},
		{"shuffled with repeats", shuffled_with_repeats},
	};
}

TEST(PendingDelivery, EveryOrderEndsAsInOrder)
{
	for (uint64_t seed : {1u, 2u, 3u})
	{
		const History history = write(seed);
		for (const Delivery& delivery : deliveries)
		{
			SCOPED_TRACE(std::string(delivery.name) + ", seed " + std::to_string(seed));
			std::mt19937_64 random(seed * 31 + 7);
			Doc replica = test::doc_with_client(99);
			for (size_t index : delivery.order(history.updates.size(), random))
			{
				test::apply_bytes(replica, history.updates[index]);
			}
			expect_as_in_order(replica, history);
		}
	}
}

// A save taken while updates wait holds them: a document opened from it and given the rest ends
// as the in-order delivery.
TEST(PendingDelivery, SaveWhileWaitingKeepsWhatWaits)
{
	const History history = write(4);
	for (const Delivery& delivery : deliveries)
	{
		SCOPED_TRACE(delivery.name);
		std::mt19937_64 random(11);
		const std::vector<size_t> order = delivery.order(history.updates.size(), random);
		const size_t half = order.size() / 2;
		Doc first = test::doc_with_client(98);
		for (size_t i = 0; i < half; ++i)
		{
			test::apply_bytes(first, history.updates[order[i]]);
		}
		Doc reopened = test::doc_with_client(99);
		test::apply_bytes(reopened, test::full_state(first));
		for (size_t i = half; i < order.size(); ++i)
		{
			test::apply_bytes(reopened, history.updates[order[i]]);
		}
		expect_as_in_order(reopened, history);
	}
}

// What waits of a single writer is retried from the front of its clocks, and which of its clocks
// wait is kept apart from the blocks; runs long enough to spread the clocks thinly, then densely.
TEST(PendingDelivery, OneWriterEndsAsInOrder)
{
	const Writing writings[] = {{1, 240, 3}, {1, 600, 1200}};
	for (const Writing& writing : writings)
	{
		const History history = write(5, writing);
		for (const Delivery& delivery : deliveries)
		{
			SCOPED_TRACE(std::string(delivery.name) + ", runs up to " + std::to_string(writing.longest_run));
			std::mt19937_64 random(13);
			Doc replica = test::doc_with_client(99);
			for (size_t index : delivery.order(history.updates.size(), random))
			{
				test::apply_bytes(replica, history.updates[index]);
			}
			expect_as_in_order(replica, history);
		}
	}
}
