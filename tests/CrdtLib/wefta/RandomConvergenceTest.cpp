// Documents editing concurrently while their updates travel in random order, duplicated and late:
// every document ends with the same content and the same encoded state. Seeded, so that a failure
// names the seed that reproduces it.
#include "CrdtLib/wefta/types/TextRef.h"
#include "CrdtLib/wefta/types/XmlRefs.h"
#include "tests/CrdtLib/wefta/DocTestHelpers.h"
#include "tests/CrdtLib/wefta/TestBytes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <random>

using namespace wefta;

namespace
{
	// Owns a copy of the update's bytes, so a queued message stays valid while the sender goes on
	// recording. `to` is an index into `docs`.
	struct Message
	{
		size_t to;
		std::vector<uint8_t> update;
	};

	// Documents joined by a queue instead of a real network. `docs` and `sent` run in parallel:
	// `sent[i]` counts the updates of `docs[i]` that are already queued. Edits only change a
	// document; its updates reach the others through `collect` and one of the deliver methods.
	class Network
	{
	public:
		Network(size_t count, uint32_t seed) : rng(seed)
		{
			for (size_t i = 0; i < count; ++i)
			{
				// Client ids 100, 107, 114 and so on: they must differ, since items are identified
				// by client and clock.
				docs.push_back(std::make_unique<test::RecordingDoc>(100 + i * 7));
				sent.push_back(0);
			}
		}

		// Queues every new update of every document for the others.
		void collect()
		{
			for (size_t from = 0; from < docs.size(); ++from)
			{
				const auto& updates = *docs[from]->updates;
				// The loop advances the stored counter itself, so the next call resumes where this
				// one stopped. With four documents, one new update becomes three messages, once.
				for (; sent[from] < updates.size(); ++sent[from])
				{
					for (size_t to = 0; to < docs.size(); ++to)
					{
						if (to != from)
						{
							queue.push_back({to, updates[sent[from]]});
						}
					}
				}
			}
		}

		// Delivers some messages in random order; some are duplicated, some held back for later.
		void deliver_some()
		{
			collect();
			std::shuffle(queue.begin(), queue.end(), rng);
			const size_t count = queue.empty() ? 0 : rng() % (queue.size() + 1);
			// `count` is at most the queue's size at the start and requeued messages go to the
			// back, so a message held back here is not met again before the next call.
			for (size_t i = 0; i < count && !queue.empty(); ++i)
			{
				Message message = std::move(queue.front());
				queue.pop_front();
				const uint32_t roll = rng() % 10;
				if (roll == 0)
				{
					// Copied, not moved, because the same message is still applied below; the
					// receiver gets it twice.
					queue.push_back(message);
				}
				if (roll == 1)
				{
					// Dropped now, resent later.
					queue.push_back(std::move(message));
					continue;
				}
				apply_to(message);
			}
		}

		void deliver_all()
		{
			// Nothing is dropped here, so each pass empties the queue. A later pass picks up
			// whatever updates the documents recorded while the previous one was applied.
			for (int pass = 0; pass < 3; ++pass)
			{
				collect();
				std::shuffle(queue.begin(), queue.end(), rng);
				while (!queue.empty())
				{
					Message message = std::move(queue.front());
					queue.pop_front();
					apply_to(message);
				}
			}
		}

		void apply_to(const Message& message)
		{
			Status<ReadError> applied = doc::apply_update_v1(docs[message.to]->doc, message.update, Origin("net"));
			// Order is random, so an update may arrive before the ones it builds on; that must
			// still count as success. A failed assertion leaves only this function, and the test
			// looks for it after each round.
			ASSERT_TRUE(applied) << applied.error().to_string();
		}

		// Makes one to three edits in a single transaction, so that one update can mix changes to
		// several shared types.
		void random_edit(size_t who)
		{
			Doc& d = docs[who]->doc;
			WriteTransaction txn = doc::begin_write(d);
			MapRef root(txn.get_or_create_type("root", TypeRef(TypeTag::Map)));
			ArrayRef list(txn.get_or_create_type("list", TypeRef(TypeTag::Array)));
			TextRef text(txn.get_or_create_type("text", TypeRef(TypeTag::Text)));
			XmlFragmentRef xml(txn.get_or_create_type("xml", TypeRef(TypeTag::XmlFragment)));
			const int edits = 1 + static_cast<int>(rng() % 3);
			for (int e = 0; e < edits; ++e)
			{
				const std::string key = "k" + std::to_string(rng() % 6);
				// Inserting into the list and into the text have two cases each, which helps them
				// outgrow removals. A case that finds its container too short does nothing.
				switch (rng() % 14)
				{
				case 12:
				{
					const uint32_t index = xml.len() == 0 ? 0 : static_cast<uint32_t>(rng() % (xml.len() + 1));
					if (rng() % 2)
					{
						ASSERT_TRUE(xml.insert(txn, index, InsertableValue::xml_element(SharedString("p"), {{SharedString("n"), std::to_string(rng() % 9)}}, {})));
					}
					else
					{
						ASSERT_TRUE(xml.insert(txn, index, InsertableValue::xml_text({TextDeltaOp::insert(InsertableValue(Any::string("t")))}, {})));
					}
					break;
				}
				case 13:
				{
					if (xml.len() > 0)
					{
						ASSERT_TRUE(xml.remove_range(txn, static_cast<uint32_t>(rng() % xml.len()), 1));
					}
					break;
				}
				case 9:
				case 10:
				{
					// The pieces hold characters of one, two and four UTF-8 bytes, so byte,
					// character and UTF-16 counts differ.
					static const char* pieces[] = {"a", "bc", "\xC3\xA9", "xyz", " ", "\xF0\x9F\x98\x80"};
					const uint32_t index = text.len() == 0 ? 0 : static_cast<uint32_t>(rng() % (text.len() + 1));
					text.insert(txn, index, pieces[rng() % 6]);
					break;
				}
				case 11:
					if (text.len() > 0)
					{
						const uint32_t index = static_cast<uint32_t>(rng() % text.len());
						// Keeps the range within the text: with length 5 and index 3, the count is
						// 1 or 2.
						const uint32_t count = 1 + static_cast<uint32_t>(rng() % std::min<uint32_t>(4, text.len() - index));
						if (rng() % 3 == 0)
						{
							AttributeMap bold;
							bold[SharedString("bold")] = rng() % 2 ? Any::boolean(true) : Any::null();
							text.format(txn, index, count, std::move(bold));
						}
						else
						{
							(void)text.remove_range(txn, index, count);
						}
					}
					break;
				case 0:
					root.insert_any(txn, key, Any::number(static_cast<double>(rng() % 1000)));
					break;
				case 1:
					// The key may be absent, so the result is not asserted.
					root.remove(txn, key);
					break;
				case 2:
				{
					MapRef nested = root.insert_new_map(txn, key, {{SharedString("v"), InsertableValue(Any::string("n" + std::to_string(rng() % 50)))}});
					nested.insert_any(txn, "w", Any::boolean(rng() % 2 == 0));
					break;
				}
				case 3:
				case 4:
				{
					const uint32_t index = list.len() == 0 ? 0 : static_cast<uint32_t>(rng() % (list.len() + 1));
					std::vector<Any> values;
					const int count = 1 + static_cast<int>(rng() % 3);
					for (int v = 0; v < count; ++v)
					{
						values.push_back(Any::number(static_cast<double>(rng() % 100)));
					}
					ASSERT_TRUE(list.insert_range(txn, index, std::move(values)));
					break;
				}
				case 5:
					if (list.len() > 0)
					{
						const uint32_t index = static_cast<uint32_t>(rng() % list.len());
						const uint32_t count = 1 + static_cast<uint32_t>(rng() % std::min<uint32_t>(3, list.len() - index));
						ASSERT_TRUE(list.remove_range(txn, index, count));
					}
					break;
				case 6:
					if (list.len() > 1)
					{
						const uint32_t from = static_cast<uint32_t>(rng() % list.len());
						// The target counts positions before the move and may equal the length:
						// moving 0 to 3 in "abc" gives "bca".
						const uint32_t to = static_cast<uint32_t>(rng() % (list.len() + 1));
						ASSERT_TRUE(list.move_to(txn, from, to));
					}
					break;
				case 7:
					if (list.len() > 1)
					{
						// A range of up to three elements put elsewhere: ranges that overlap others,
						// and moves inside other moves' ranges, which can form loops.
						const uint32_t from = static_cast<uint32_t>(rng() % list.len());
						const uint32_t count = 1 + static_cast<uint32_t>(rng() % std::min<uint32_t>(3, list.len() - from));
						const uint32_t to = static_cast<uint32_t>(rng() % (list.len() + 1));
						// Skips targets within the range or at its edges: for `from` 2 and `count`
						// 2 these are 2, 3 and 4.
						if (to < from || to > from + count)
						{
							test::move_range(txn, list.branch(), from, count, to);
						}
					}
					break;
				case 8:
				{
					const uint32_t index = list.len() == 0 ? 0 : static_cast<uint32_t>(rng() % (list.len() + 1));
					ASSERT_TRUE(list.insert(txn, index, InsertableValue::map({{SharedString("id"), InsertableValue(Any::number(static_cast<double>(rng() % 10)))}})));
					break;
				}
				}
			}
		}

		// The single source of chance for edits and delivery. An added or reordered draw changes
		// everything after it for a given seed.
		std::mt19937 rng;
		std::vector<std::unique_ptr<test::RecordingDoc>> docs;
		std::vector<size_t> sent;
		std::deque<Message> queue;
	};
}

TEST(RandomConvergence, MapsArraysMovesTextAndXml)
{
	// WEFTA_CONVERGENCE_SEEDS runs more seeds when hunting a fault.
	const char* env = std::getenv("WEFTA_CONVERGENCE_SEEDS");
	// Seeds count from 1, so a value of 200 runs seeds 1 to 200.
	const uint32_t seeds = env ? static_cast<uint32_t>(std::strtoul(env, nullptr, 10)) : 60;
	for (uint32_t seed = 1; seed <= seeds; ++seed)
	{
		SCOPED_TRACE("seed " + std::to_string(seed));
		// Three to five documents: seed 1 gives four, seed 2 five, seed 3 three.
		Network net(3 + seed % 3, seed);
		for (int round = 0; round < 40; ++round)
		{
			net.random_edit(net.rng() % net.docs.size());
			if (net.rng() % 3 == 0)
			{
				net.deliver_some();
			}
			// A fatal assertion inside a helper returns only from that helper, so the test has to
			// stop itself.
			if (HasFatalFailure())
			{
				return;
			}
		}
		net.deliver_all();
		for (const auto& d : net.docs)
		{
			// Typed access, so that a replica that only received a root reads it with its kind.
			WriteTransaction txn = doc::begin_write(d->doc);
			(void)txn.get_or_create_type("text", TypeRef(TypeTag::Text));
			(void)txn.get_or_create_type("xml", TypeRef(TypeTag::XmlFragment));
		}
		const Any expected = test::content(net.docs[0]->doc);
		const std::vector<uint8_t> state = test::canonical_state(net.docs[0]->doc);
		for (size_t i = 1; i < net.docs.size(); ++i)
		{
			ASSERT_TRUE(any::eq(test::content(net.docs[i]->doc), expected))
				<< any::to_json_text(test::content(net.docs[i]->doc)) << "\n vs \n" << any::to_json_text(expected);
			// Checked besides the content, because documents that read the same can still differ
			// in their encoded items.
			EXPECT_EQ(test::to_hex(test::canonical_state(net.docs[i]->doc)), test::to_hex(state));
		}
		// With everything delivered, nothing may still be waiting for a missing update.
		for (const auto& d : net.docs)
		{
			ReadTransaction txn = doc::begin_read(d->doc);
			EXPECT_FALSE(txn.store().pending_blocks);
			EXPECT_FALSE(txn.store().pending_deletions);
		}
	}
}
