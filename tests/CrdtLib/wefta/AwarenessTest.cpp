#include "CrdtLib/wefta/Awareness.h"
#include "tests/CrdtLib/wefta/TestBytes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace wefta;
using wefta::test::hex;
using wefta::test::to_hex;

namespace
{
	constexpr ClientId Own = 7;

	Doc doc_of(ClientId client)
	{
		DocOptions options = doc::default_options();
		options.client_id = client;
		return Doc(options);
	}

	AwarenessUpdate entry(ClientId client, uint32_t clock, std::string json)
	{
		AwarenessUpdate update;
		update.set(client, {clock, std::move(json)});
		return update;
	}

	// Records every notification of both observer lists, in call order.
	struct Recorder
	{
		explicit Recorder(Awareness& awareness)
		{
			update = awareness.observe_update([this](const Awareness&, const AwarenessEvent& e, const std::string* origin)
				{
					EXPECT_EQ(origin, nullptr);
					calls.push_back("update");
					updates.push_back(e);
				});
			change = awareness.observe_change([this](const Awareness&, const AwarenessEvent& e, const std::string*)
				{
					calls.push_back("change");
					changes.push_back(e);
				});
		}

		AwarenessSubscription update;
		AwarenessSubscription change;
		std::vector<std::string> calls;
		std::vector<AwarenessEvent> updates;
		std::vector<AwarenessEvent> changes;
	};

	AwarenessEvent event(std::vector<ClientId> added, std::vector<ClientId> updated, std::vector<ClientId> removed)
	{
		return {std::move(added), std::move(updated), std::move(removed)};
	}
}

// Each case starts from client 5 holding {"a":1} at clock 3 and applies one entry.
TEST(Awareness, AcceptanceOfClocks)
{
	struct Case
	{
		const char* name;
		ClientId client;
		uint32_t clock;
		const char* json;
		std::optional<std::string> state_after;
		uint32_t clock_after;
		std::optional<AwarenessEvent> summary;
	};
	const std::string a = R"({"a":1})";
	const std::string b = R"({"a":2})";
	const Case cases[] = {
		{"newer null removes", 5, 4, "null", std::nullopt, 4, event({}, {}, {5})},
		{"equal null removes", 5, 3, "null", std::nullopt, 3, event({}, {}, {5})},
		{"older null is dropped", 5, 2, "null", a, 3, std::nullopt},
		{"equal clock, other text is dropped", 5, 3, b.c_str(), a, 3, std::nullopt},
		{"newer text replaces", 5, 9, b.c_str(), b, 9, event({}, {5}, {})},
		{"newer same text is an update", 5, 4, a.c_str(), a, 4, event({}, {5}, {})},
		{"the empty text is a state", 5, 4, "", std::string(), 4, event({}, {5}, {})},
		{"unknown client is added", 6, 0, a.c_str(), a, 0, event({6}, {}, {})},
		{"clocks compare unsigned", 5, 0xFFFFFFFFu, b.c_str(), b, 0xFFFFFFFFu, event({}, {5}, {})},
	};
	for (const Case& c : cases)
	{
		Awareness awareness(doc_of(Own));
		awareness.apply_update(entry(5, 3, a));
		const std::optional<AwarenessEvent> summary = awareness.apply_update_states(entry(c.client, c.clock, c.json), true);
		EXPECT_EQ(summary, c.summary) << c.name;
		const std::optional<std::string_view> state = awareness.state(c.client);
		EXPECT_EQ(state ? std::optional<std::string>(std::string(*state)) : std::nullopt, c.state_after) << c.name;
		EXPECT_EQ(awareness.clock(c.client), c.clock_after) << c.name;
	}
}

TEST(Awareness, NullForUnknownClientRecordsOnlyTheClock)
{
	Awareness awareness(doc_of(Own));
	Recorder seen(awareness);
	awareness.apply_update(entry(5, 2, "null"));
	EXPECT_FALSE(awareness.state(5));
	EXPECT_EQ(awareness.clock(5), 2u);
	EXPECT_TRUE(seen.calls.empty());

	// The client was known already, so its first state counts as updated, not added, and is no change.
	awareness.apply_update(entry(5, 3, "{}"));
	EXPECT_EQ(seen.calls, (std::vector<std::string>{"update"}));
	EXPECT_EQ(seen.updates.back(), event({}, {5}, {}));
}

TEST(Awareness, ChangeObserversSeeOnlyDifferentTexts)
{
	Awareness awareness(doc_of(Own));
	Recorder seen(awareness);
	awareness.apply_update(entry(5, 1, "x"));
	EXPECT_EQ(seen.calls, (std::vector<std::string>{"change", "update"}));
	EXPECT_EQ(seen.changes.back(), event({5}, {}, {}));

	// An unchanged re-send is an update but no change.
	seen.calls.clear();
	awareness.apply_update(entry(5, 2, "x"));
	EXPECT_EQ(seen.calls, (std::vector<std::string>{"update"}));
	EXPECT_EQ(seen.updates.back(), event({}, {5}, {}));

	// In one update, the changed client reaches the change observers alone.
	AwarenessUpdate both = entry(5, 3, "x");
	both.set(6, {0, "y"});
	seen.calls.clear();
	awareness.apply_update(std::move(both));
	EXPECT_EQ(seen.calls, (std::vector<std::string>{"change", "update"}));
	EXPECT_EQ(seen.changes.back(), event({6}, {}, {}));
	EXPECT_EQ(seen.updates.back(), event({6}, {5}, {}));
}

TEST(Awareness, OwnClientOutbidsARemoteRemoval)
{
	Awareness awareness(doc_of(Own));
	awareness.set_local_state("me");
	ASSERT_EQ(awareness.clock(Own), 0u);
	Recorder seen(awareness);
	EXPECT_EQ(awareness.apply_update_states(entry(Own, 4, "null"), true), std::nullopt);
	EXPECT_EQ(awareness.local_state(), "me");
	EXPECT_EQ(awareness.clock(Own), 5u);
	EXPECT_TRUE(seen.calls.empty());
}

TEST(Awareness, LocalState)
{
	Awareness awareness(doc_of(Own));
	Recorder seen(awareness);
	awareness.set_local_state("a");
	awareness.set_local_state("b");
	EXPECT_EQ(awareness.local_state(), "b");
	EXPECT_EQ(awareness.clock(Own), 1u);
	awareness.clear_local_state();
	EXPECT_FALSE(awareness.local_state());
	EXPECT_EQ(awareness.clock(Own), 2u);
	EXPECT_EQ(seen.updates, (std::vector<AwarenessEvent>{event({Own}, {}, {}), event({}, {Own}, {}), event({}, {}, {Own})}));
}

TEST(Awareness, RemoveState)
{
	struct Case
	{
		const char* name;
		bool known;
		bool watch_changes;
		std::vector<std::string> calls;
		uint32_t clock_after;
	};
	const Case cases[] = {
		{"never seen, update observers only", false, false, {}, 1},
		{"never seen, change observers", false, true, {"change", "update"}, 1},
		{"with a state", true, false, {"update"}, 4},
	};
	for (const Case& c : cases)
	{
		Awareness awareness(doc_of(Own));
		if (c.known)
		{
			awareness.apply_update(entry(5, 3, "s"));
		}
		std::vector<std::string> calls;
		AwarenessSubscription update = awareness.observe_update([&](const Awareness&, const AwarenessEvent& e, const std::string*)
			{
				calls.push_back("update");
				EXPECT_EQ(e, event({}, {}, {5}));
			});
		AwarenessSubscription change;
		if (c.watch_changes)
		{
			change = awareness.observe_change([&](const Awareness&, const AwarenessEvent&, const std::string*) { calls.push_back("change"); });
		}
		awareness.remove_state(5);
		EXPECT_EQ(calls, c.calls) << c.name;
		EXPECT_EQ(awareness.clock(5), c.clock_after) << c.name;
		EXPECT_FALSE(awareness.state(5)) << c.name;
	}
}

TEST(Awareness, BuildingUpdates)
{
	Awareness awareness(doc_of(Own));
	auto empty = awareness.full_update();
	ASSERT_TRUE(empty);
	EXPECT_TRUE(empty->clients.empty());
	EXPECT_EQ(awareness.update_with_clients(std::vector<ClientId>{5}).error().to_string(), "ClientNotFound(5)");

	awareness.apply_update(entry(5, 3, "s"));
	awareness.apply_update(entry(6, 1, "t"));
	awareness.remove_state(6);

	// A removed client travels with its bumped clock and "null"; a client listed twice is written once.
	const std::vector<ClientId> asked{6, 5, 6};
	auto some = awareness.update_with_clients(asked);
	ASSERT_TRUE(some);
	EXPECT_EQ(some->clients, (std::vector<std::pair<ClientId, AwarenessEntry>>{{6, {2, "null"}}, {5, {3, "s"}}}));
	EXPECT_EQ(to_hex(awareness::encode_update(*some)), "02 06 02 04 6E 75 6C 6C 05 03 01 73");

	auto full = awareness.full_update();
	ASSERT_TRUE(full);
	EXPECT_EQ(full->clients, (std::vector<std::pair<ClientId, AwarenessEntry>>{{5, {3, "s"}}}));
	EXPECT_TRUE(awareness.update_with_clients({}).value().clients.empty());

	// Applying what one side builds gives the other side the same table.
	Awareness other(doc_of(8));
	other.apply_update(*awareness.update_with_clients(asked));
	EXPECT_EQ(other.state(5), "s");
	EXPECT_FALSE(other.state(6));
	EXPECT_EQ(other.clock(6), 2u);
}

TEST(Awareness, Decoding)
{
	const std::vector<uint8_t> bytes = hex("01 05 03 04 6E 75 6C 6C");
	Cursor in(bytes);
	const AwarenessUpdate update = awareness::decode_update(in);
	ASSERT_FALSE(in.failed());
	EXPECT_EQ(update.clients, (std::vector<std::pair<ClientId, AwarenessEntry>>{{5, {3, "null"}}}));

	struct Bad
	{
		const char* name;
		const char* bytes;
		ReadError error;
	};
	const Bad bad[] = {
		{"count above the entries", "02 05 03 01 61", ReadError::end_of_buffer(1)},
		{"clock wider than 32 bits", "01 05 80 80 80 80 10 00", ReadError::invalid_var_int()},
		{"state cut short", "01 05 03 04 6E", ReadError::end_of_buffer(4)},
	};
	for (const Bad& c : bad)
	{
		ReadResult<AwarenessUpdate> result = AwarenessUpdate::decode(hex(c.bytes));
		ASSERT_FALSE(result) << c.name;
		EXPECT_EQ(result.error(), c.error) << c.name;
	}
}

TEST(Awareness, SubscriptionEndsWithItsLastCopy)
{
	Awareness awareness(doc_of(Own));
	int calls = 0;
	AwarenessSubscription first = awareness.observe_update([&](const Awareness&, const AwarenessEvent&, const std::string*) { ++calls; });
	AwarenessSubscription second = first;
	first.reset();
	awareness.apply_update(entry(5, 0, "a"));
	EXPECT_EQ(calls, 1);
	second.reset();
	awareness.apply_update(entry(5, 1, "b"));
	EXPECT_EQ(calls, 1);
}
