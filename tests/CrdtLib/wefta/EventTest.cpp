/*
 * Checks what observers are told when a write transaction ends: key changes of a map, paths of
 * nested events, hooks for the whole document and the origin of a change. Callbacks run at commit,
 * which is why the writes sit in their own block and the checks follow it. A subscription lasts
 * only as long as its handle, so each test keeps the handle in a local variable. The last test
 * drives `Observer` directly, without a document, to fix the rules for keys, call order and
 * exceptions.
 */
#include "CrdtLib/wefta/Documents.h"
#include "CrdtLib/wefta/types/ArrayRef.h"
#include "CrdtLib/wefta/types/MapRef.h"
#include "tests/CrdtLib/wefta/DocTestHelpers.h"

#include <gtest/gtest.h>

using namespace wefta;

namespace
{
	struct SeenChange
	{
		KeyChange::Kind kind;
		Any old_value;
		Any new_value;
	};

	// Turns the values into plain `Any` while the transaction is still open, so the checks can
	// compare them after the commit.
	std::map<std::string, SeenChange> changes_of(WriteTransaction& txn, Event& event)
	{
		std::map<std::string, SeenChange> out;
		for (const auto& [key, change] : event.keys(txn))
		{
			out[key.str()] = {change.kind, change.old_value.to_json(txn), change.new_value.to_json(txn)};
		}
		return out;
	}
}

TEST(Events, MapKeyChanges)
{
	Doc d = test::doc_with_client(1);
	MapRef root(doc::get_or_create_root_map(d, "root"));
	{
		// Runs before the observer is attached, so these keys count as old values and cause no
		// call of their own.
		WriteTransaction txn = doc::begin_write(d);
		root.insert_any(txn, "kept", Any::number(1));
		root.insert_any(txn, "updated", Any::number(1));
		root.insert_any(txn, "removed", Any::number(1));
	}
	std::vector<std::map<std::string, SeenChange>> seen;
	Subscription sub = root.observe([&](WriteTransaction& txn, Event& event) {
		EXPECT_EQ(event.kind, EventKind::Map);
		EXPECT_TRUE(event.path().empty());
		seen.push_back(changes_of(txn, event));
	});
	{
		WriteTransaction txn = doc::begin_write(d);
		root.insert_any(txn, "updated", Any::number(2));
		// Both sets fall into one transaction, so the observer sees a single update from 1 to 3
		// and never the value 2.
		root.insert_any(txn, "updated", Any::number(3));
		root.remove(txn, "removed");
		root.insert_any(txn, "inserted", Any::string("new"));
		root.insert_any(txn, "transient", Any::number(9));
		// Inserted and removed within the same transaction, the key existed neither before nor
		// after it, so it must not be reported.
		root.remove(txn, "transient");
	}
	ASSERT_EQ(seen.size(), 1u);
	const std::map<std::string, SeenChange>& changes = seen[0];
	// Leaves "updated", "removed" and "inserted"; "kept" was not touched. The assertion also stops
	// the test before `at` could throw on an empty map.
	ASSERT_EQ(changes.size(), 3u);
	EXPECT_EQ(changes.at("updated").kind, KeyChange::Kind::Updated);
	EXPECT_TRUE(any::eq(changes.at("updated").old_value, Any::number(1)));
	EXPECT_TRUE(any::eq(changes.at("updated").new_value, Any::number(3)));
	EXPECT_EQ(changes.at("removed").kind, KeyChange::Kind::Removed);
	EXPECT_TRUE(any::eq(changes.at("removed").old_value, Any::number(1)));
	EXPECT_EQ(changes.at("inserted").kind, KeyChange::Kind::Inserted);
	EXPECT_TRUE(any::eq(changes.at("inserted").new_value, Any::string("new")));

	// Unsubscribing on release: no more calls.
	sub.reset();
	{
		WriteTransaction txn = doc::begin_write(d);
		root.insert_any(txn, "kept", Any::number(5));
	}
	EXPECT_EQ(seen.size(), 1u);
}

TEST(Events, DeepPathsShortestFirst)
{
	Doc d = test::doc_with_client(1);
	MapRef root(doc::get_or_create_root_map(d, "root"));
	{
		WriteTransaction txn = doc::begin_write(d);
		Item* levels = root.insert(txn, "levels", InsertableValue::array({}));
		ArrayRef array(levels->content.branch());
		for (int i = 0; i < 3; ++i)
		{
			ASSERT_TRUE(array.push_back(txn, InsertableValue::map({})));
		}
		// A deleted element before the target does not count in its index.
		ASSERT_TRUE(array.insert(txn, 0, InsertableValue(Any::number(0))));
		// Leaves a deleted element at the front of the array, with the three maps at the visible
		// indexes 0, 1 and 2.
		ASSERT_TRUE(array.remove_range(txn, 0, 1));
	}
	std::vector<std::vector<Path>> calls;
	Subscription deep = root.observe_deep([&](WriteTransaction&, const std::vector<Event*>& events) {
		std::vector<Path> paths;
		for (Event* event : events)
		{
			paths.push_back(event->path());
		}
		calls.push_back(paths);
	});
	{
		WriteTransaction txn = doc::begin_write(d);
		ArrayRef levels(root.get("levels")->as_branch());
		MapRef third(levels.get(txn, 2)->as_branch());
		// The nested map is changed before the root on purpose: if events came in the order of the
		// writes, the root's would be second.
		third.insert_any(txn, "name", Any::string("L2"));
		root.insert_any(txn, "title", Any::string("t"));
	}
	ASSERT_EQ(calls.size(), 1u);
	ASSERT_EQ(calls[0].size(), 2u);
	// The root's own event has an empty path, the shortest there is, so it comes first although
	// its change was made last.
	EXPECT_TRUE(calls[0][0].empty());
	// The path counts only visible elements. Counting the deleted one would give index 3.
	EXPECT_EQ(calls[0][1], (Path{PathSegment::key(SharedString("levels")), PathSegment::index(2)}));
}

TEST(Events, NestedTypeCreatedInTheTransactionRaisesNoEventOfItsOwn)
{
	Doc d = test::doc_with_client(1);
	MapRef root(doc::get_or_create_root_map(d, "root"));
	int root_events = 0;
	int deep_events = 0;
	Subscription a = root.observe([&](WriteTransaction&, Event&) { ++root_events; });
	// Adds up events and not calls, so an extra event for the child would show even within a
	// single call.
	Subscription b = root.observe_deep([&](WriteTransaction&, const std::vector<Event*>& events) { deep_events += static_cast<int>(events.size()); });
	{
		WriteTransaction txn = doc::begin_write(d);
		MapRef child = root.insert_new_map(txn, "child");
		// The child is new in this transaction, so its insertion under the root already reports it
		// whole, and setting "x" adds no event.
		child.insert_any(txn, "x", Any::number(1));
	}
	EXPECT_EQ(root_events, 1);
	EXPECT_EQ(deep_events, 1);
}

TEST(Events, AfterTransactionAndCleanupRunForEmptyTransactions)
{
	Doc d = test::doc_with_client(1);
	int after = 0;
	int cleanup = 0;
	int updates = 0;
	std::optional<Subscription> a = doc::observe_after_transaction(d, [&](WriteTransaction&) { ++after; });
	std::optional<Subscription> c = doc::observe_transaction_cleanup(d, [&](WriteTransaction&, const TransactionCleanupEvent&) { ++cleanup; });
	std::optional<Subscription> u = doc::observe_update(d, [&](WriteTransaction&, const std::vector<uint8_t>&) { ++updates; });
	{
		// Commits without a change. The two hooks still run once each, but no update is sent,
		// since there is nothing to encode.
		WriteTransaction txn = doc::begin_write(d);
	}
	EXPECT_EQ(after, 1);
	EXPECT_EQ(cleanup, 1);
	EXPECT_EQ(updates, 0);
}

TEST(Events, OriginIsVisibleToObservers)
{
	Doc d = test::doc_with_client(1);
	MapRef root(doc::get_or_create_root_map(d, "root"));
	std::vector<std::string> origins;
	std::optional<Subscription> u = doc::observe_update(d, [&](WriteTransaction& txn, const std::vector<uint8_t>&) {
		// A transaction can be without an origin, so the pointer-like result is tested before it
		// is read.
		origins.push_back(txn.origin() ? txn.origin()->bytes : std::string("none"));
	});
	{
		WriteTransaction txn = doc::begin_write(d, Origin("local"));
		root.insert_any(txn, "a", Any::number(1));
	}
	Doc other = test::doc_with_client(2);
	{
		WriteTransaction txn = doc::begin_write(other);
		MapRef(txn.get_or_create_type("root", TypeRef(TypeTag::Map))).insert_any(txn, "b", Any::number(2));
	}
	ReadResult<Update> remote = Update::decode_v1(test::full_state(other));
	ASSERT_TRUE(remote);
	// No origin is passed here: the call opens its own transaction, which observers see as
	// "protocol_message".
	ASSERT_TRUE(doc::apply_remote_update(d, std::move(remote).value()));
	EXPECT_EQ(origins, (std::vector<std::string>{"local", "protocol_message"}));
}

TEST(Observer, KeysAndOrder)
{
	Observer<int> list;
	auto shared = std::make_shared<Observer<int>>();
	std::vector<std::string> calls;
	shared->subscribe_with_key(Origin("a"), [&](int) { calls.push_back("a1"); });
	// Subscribing again under the same key replaces the first callback, so a1 is never called.
	shared->subscribe_with_key(Origin("a"), [&](int) { calls.push_back("a2"); });
	Subscription b = shared->subscribe([&](int) { calls.push_back("b"); });
	Subscription c = shared->subscribe([&](int) { calls.push_back("c"); });
	shared->trigger(1);
	// The newest subscription is called first, and the replaced callback counts once.
	EXPECT_EQ(calls, (std::vector<std::string>{"c", "b", "a2"}));
	// Removing an unknown key must leave the other subscriptions as they are.
	shared->unsubscribe(Origin("missing"));
	b.reset();
	calls.clear();
	shared->trigger(2);
	EXPECT_EQ(calls, (std::vector<std::string>{"c", "a2"}));
	// A throwing callback does not stop the others.
	Subscription thrower = shared->subscribe([](int) { throw std::runtime_error("observer failed"); });
	calls.clear();
	shared->trigger(3);
	EXPECT_EQ(calls, (std::vector<std::string>{"c", "a2"}));
}
