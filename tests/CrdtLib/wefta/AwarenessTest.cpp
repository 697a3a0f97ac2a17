#include "CrdtLib/wefta/sync/Awareness.h"
#include "tests/CrdtLib/wefta/DocTestHelpers.h"

#include <gtest/gtest.h>

using namespace wefta;

namespace
{
	AwarenessUpdate entry(ClientId client, uint32_t clock, std::string json)
	{
		AwarenessUpdate update;
		update.set(client, {clock, std::move(json)});
		return update;
	}

	struct Recorder
	{
		std::vector<AwarenessEvent> updates;
		std::vector<AwarenessEvent> changes;
		Subscription a;
		Subscription b;

		explicit Recorder(Awareness& awareness, bool with_changes = true)
		{
			a = awareness.on_update([this](Awareness&, const AwarenessEvent& e, const std::optional<Origin>&) { updates.push_back(e); });
			if (with_changes)
			{
				b = awareness.on_change([this](Awareness&, const AwarenessEvent& e, const std::optional<Origin>&) { changes.push_back(e); });
			}
		}
	};
}

TEST(Awareness, AcceptanceRules)
{
	Awareness awareness(test::doc_with_client(1));
	Recorder seen(awareness);
	awareness.apply_update(entry(5, 3, "{\"a\":1}"));
	ASSERT_EQ(seen.updates.size(), 1u);
	EXPECT_EQ(seen.updates[0].added, (std::vector<ClientId>{5}));

	// An equal clock with another text is ignored; an older clock too.
	awareness.apply_update(entry(5, 3, "{\"a\":2}"));
	awareness.apply_update(entry(5, 2, "{\"a\":3}"));
	EXPECT_EQ(*awareness.state(5), "{\"a\":1}");
	EXPECT_EQ(seen.updates.size(), 1u);

	// A re-send of the same state at a newer clock is an update but not a change.
	awareness.apply_update(entry(5, 4, "{\"a\":1}"));
	ASSERT_EQ(seen.updates.size(), 2u);
	EXPECT_EQ(seen.updates[1].updated, (std::vector<ClientId>{5}));
	EXPECT_EQ(seen.changes.size(), 1u);

	// "null" at the same clock removes the state.
	awareness.apply_update(entry(5, 4, "null"));
	EXPECT_EQ(awareness.state(5), nullptr);
	EXPECT_EQ(seen.updates.back().removed, (std::vector<ClientId>{5}));
	// The removed client goes out with its clock and "null".
	Result<AwarenessUpdate, AwarenessError> removal = awareness.update_with_clients({5});
	ASSERT_TRUE(removal);
	EXPECT_EQ(removal->clients[0].second, (AwarenessEntry{4, "null"}));

	// An unknown client's "null" records the clock only; a later state lists it as updated.
	const size_t before = seen.updates.size();
	awareness.apply_update(entry(9, 2, "null"));
	EXPECT_EQ(seen.updates.size(), before);
	EXPECT_EQ(awareness.clock(9), 2u);
	awareness.apply_update(entry(9, 3, "{}"));
	EXPECT_EQ(seen.updates.back().updated, (std::vector<ClientId>{9}));
	EXPECT_TRUE(seen.updates.back().added.empty());

	EXPECT_EQ(awareness.update_with_clients({42}).error().to_string(), "ClientNotFound(42)");
}

TEST(Awareness, OwnClientAndRemoval)
{
	Awareness awareness(test::doc_with_client(1));
	awareness.set_local_state("{\"me\":true}");
	EXPECT_EQ(awareness.clock(1), 0u);
	// A peer's "null" for this client keeps the state and moves the clock past it.
	awareness.apply_update(entry(1, 3, "null"));
	EXPECT_NE(awareness.state(1), nullptr);
	EXPECT_EQ(awareness.clock(1), 4u);

	Result<AwarenessUpdate, AwarenessError> full = awareness.full_update();
	ASSERT_TRUE(full);
	ASSERT_EQ(full->clients.size(), 1u);
	EXPECT_EQ(full->clients[0].second, (AwarenessEntry{4, "{\"me\":true}"}));

	// Removing a client never seen records clock 1; with only update observers nobody is called.
	Recorder updates_only(awareness, false);
	awareness.remove_state(77);
	EXPECT_EQ(awareness.clock(77), 1u);
	EXPECT_TRUE(updates_only.updates.empty());
	awareness.remove_state(1);
	EXPECT_EQ(awareness.state(1), nullptr);
	EXPECT_EQ(awareness.clock(1), 5u);
	ASSERT_EQ(updates_only.updates.size(), 1u);
	EXPECT_EQ(updates_only.updates[0].removed, (std::vector<ClientId>{1}));
}
