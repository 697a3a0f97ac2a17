// Text typed right after a client's newest item goes onto that item's end instead of into a new item
// that the commit would join into it. Two replicas of one client take the same edits, one of them
// with an after-transaction observer (which keeps every edit a new item until the commit): after
// every transaction both hold the same encoded state and have published the same updates, while a
// second client edits concurrently. Seeded, so that a failure names the seed that reproduces it.
#include "CrdtLib/wefta/types/TextRef.h"
#include "tests/CrdtLib/wefta/DocTestHelpers.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>

using namespace wefta;

namespace
{
	struct Setting
	{
		uint32_t seed;
		bool gc;
		OffsetKind kind;
	};

	test::RecordingDoc replica(uint64_t client, const Setting& setting)
	{
		test::RecordingDoc made(client, setting.gc);
		made.doc.shared().store.options.offset_kind = setting.kind;
		return made;
	}

	TextRef text_of(WriteTransaction& txn) { return TextRef(txn.get_or_create_type("text", TypeRef(TypeTag::Text))); }

	class TypingScript
	{
	public:
		explicit TypingScript(uint32_t seed) : rng(seed) {}

		uint32_t below(uint32_t bound) { return bound == 0 ? 0 : static_cast<uint32_t>(rng() % bound); }

		// One to three characters, now and then a non-ASCII one.
		std::string typed()
		{
			static const char* const pieces[] = {"a", "b", "c", " ", "e", "\xC3\xA9", "\xF0\x9F\x99\x82", "xy", "q"};
			std::string out;
			for (uint32_t n = 1 + below(3); n > 0; --n)
			{
				out += pieces[below(9)];
			}
			return out;
		}

		// A few edits in one transaction of the local client, taken by both replicas alike.
		void edit(WriteTransaction& txn, uint32_t& cursor)
		{
			TextRef text = text_of(txn);
			for (uint32_t n = 1 + below(3); n > 0; --n)
			{
				const uint32_t length = text.len();
				cursor = std::min(cursor, length);
				const uint32_t roll = below(100);
				if (roll < 60)
				{
					const std::string piece = typed();
					text.insert(txn, cursor, piece);
					cursor += text.len() - length;
				}
				else if (roll < 78 && cursor > 0)
				{
					(void)text.remove_range(txn, cursor - 1, 1);
					cursor -= length - text.len();
				}
				else if (roll < 86 && length > 0)
				{
					const uint32_t at = below(length);
					(void)text.remove_range(txn, at, 1 + below(std::min<uint32_t>(4, length - at)));
				}
				else if (roll < 90 && length > 0)
				{
					const uint32_t at = below(length);
					AttributeMap bold;
					bold[SharedString("bold")] = below(2) ? Any::boolean(true) : Any::null();
					text.format(txn, at, 1 + below(std::min<uint32_t>(3, length - at)), bold);
				}
				else
				{
					cursor = below(length + 1);
				}
			}
		}

		// An edit of the other client somewhere in the text.
		void peer_edit(WriteTransaction& txn)
		{
			TextRef text = text_of(txn);
			const uint32_t length = text.len();
			if (length > 0 && below(3) == 0)
			{
				const uint32_t at = below(length);
				(void)text.remove_range(txn, at, 1);
				return;
			}
			text.insert(txn, below(length + 1), typed());
		}

	private:
		std::mt19937 rng;
	};

	void send(test::RecordingDoc& from, size_t& sent, const Doc& to)
	{
		for (; sent < from.updates->size(); ++sent)
		{
			test::apply_bytes(to, (*from.updates)[sent]);
		}
	}
}

TEST(Typing, TextTypedAfterTheNewestItemEndsAsIfJoinedAtTheCommit)
{
	const Setting settings[] = {
		{1, true, OffsetKind::Bytes},
		{2, true, OffsetKind::Utf16},
		{3, false, OffsetKind::Bytes},
		{4, false, OffsetKind::Utf16},
		{5, true, OffsetKind::Bytes},
		{6, true, OffsetKind::Utf16},
	};
	for (const Setting& setting : settings)
	{
		SCOPED_TRACE("seed " + std::to_string(setting.seed));
		test::RecordingDoc joined_early = replica(1, setting);
		test::RecordingDoc joined_at_commit = replica(1, setting);
		std::optional<Subscription> watching = doc::observe_after_transaction(joined_at_commit.doc, [](WriteTransaction&) {});
		ASSERT_TRUE(watching);
		test::RecordingDoc peer = replica(2, setting);
		TypingScript script(setting.seed);
		uint32_t cursor = 0;
		size_t sent_to_peer = 0;
		size_t peer_sent_early = 0;
		size_t peer_sent_late = 0;
		for (int round = 0; round < 700; ++round)
		{
			const uint32_t roll = script.below(100);
			if (roll < 75)
			{
				TypingScript twin = script;
				uint32_t twin_cursor = cursor;
				{
					WriteTransaction txn = doc::begin_write(joined_early.doc);
					script.edit(txn, cursor);
				}
				{
					WriteTransaction txn = doc::begin_write(joined_at_commit.doc);
					twin.edit(txn, twin_cursor);
				}
				ASSERT_EQ(cursor, twin_cursor);
			}
			else if (roll < 92)
			{
				WriteTransaction txn = doc::begin_write(peer.doc);
				script.peer_edit(txn);
			}
			else
			{
				send(joined_early, sent_to_peer, peer.doc);
			}
			send(peer, peer_sent_early, joined_early.doc);
			send(peer, peer_sent_late, joined_at_commit.doc);
			ASSERT_EQ(test::full_state(joined_early.doc), test::full_state(joined_at_commit.doc)) << "round " << round;
		}
		EXPECT_EQ(*joined_early.updates, *joined_at_commit.updates);
		{
			WriteTransaction txn = doc::begin_write(joined_early.doc);
			EXPECT_GT(text_of(txn).len(), 0u);
		}
	}
}
