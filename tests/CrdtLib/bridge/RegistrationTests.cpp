/*
 * Runs the registration, document opening and saving of the bridge against a real relay on a free
 * local port, with fake documents in place of the engine. A fake page announces document ids over
 * the relay; the registration answers each usable one by opening a connection pair and passes the
 * result to a callback, which stores it under a lock for the test to inspect. Edits from the page
 * reach a handed-over document only when the test pumps it, while saves watch the primary document
 * and need no pump. The save tests reuse the registration fixture, so they start from a document
 * opened the same way.
 */
#include "CrdtLib/bridge/Registration.h"
#include "CrdtLib/bridge/RelayServer.h"
#include "CrdtLib/bridge/SaveTask.h"
#include "CrdtLib/bridge/TaskAnchors.h"

#include <boost/asio/ip/tcp.hpp>

#include "tests/CrdtLib/bridge/FakePagePeer.h"
#include "tests/CrdtLib/bridge/TestWait.h"

#include <gtest/gtest.h>

#include <mutex>
#include <vector>

namespace
{
using namespace kor_crdt;
using namespace std::chrono_literals;
using wefta::Any;

constexpr const char* Schema = "20251002_151405";

// The library's side: a relay with the registration open, and the documents it handed over.
class RegistrationTest : public testing::Test
{
protected:
	void SetUp() override
	{
		ASSERT_TRUE(Server.start(0).has_value());
		// Filled in only after the start, since the URL contains the port chosen then. It also
		// points into the server's runtime, so it is of no use once the server has stopped.
		Connections = {&Server.runtime().context(), Server.url(), FakeConnectionDocument::factory()};
		Page = std::make_unique<FakePagePeer>(Server.url(), Schema);
		bRegistered = open_registration(Connections, Schema, [this](std::unique_ptr<OpenedDocument> Opened)
			{
				// The callback runs on the library's side while the test polls opened_count(),
				// hence the lock.
				const std::lock_guard Lock(Mutex);
				Opened_.push_back(std::move(Opened));
			});
		ASSERT_TRUE(wait_until([&] { return bRegistered->load(); }));
		// The page writes after it has seen the registration, as the application's page does: a
		// write made before would be concurrent with the registration's reset of the id.
		ASSERT_TRUE(wait_until([&] { return Page->registration().get("registeredClients").has_value(); }));
	}

	void TearDown() override
	{
		{
			const std::lock_guard Lock(Mutex);
			// Dropped before the server stops, because the connections inside run on its runtime.
			Opened_.clear();
		}
		Page.reset();
		Server.stop();
	}

	std::size_t opened_count()
	{
		const std::lock_guard Lock(Mutex);
		return Opened_.size();
	}

	OpenedDocument& opened(std::size_t Index)
	{
		const std::lock_guard Lock(Mutex);
		// The reference outlives the lock. It stays valid when more documents arrive, as a growing
		// vector moves the unique_ptrs and not the objects, but not after Opened_ is cleared. An
		// index out of range throws.
		return *Opened_.at(Index);
	}

	FakeConnectionDocument& handed_document(std::size_t Index)
	{
		// The cast holds because SetUp passes the fake's own factory, so every document in these
		// connections is a FakeConnectionDocument.
		return static_cast<FakeConnectionDocument&>(*opened(Index).Connection->awareness()->Document);
	}

	void pump(std::size_t Index)
	{
		while (opened(Index).Connection->apply_next_message())
		{
		}
	}

	RelayServer Server;
	ConnectionContext Connections;
	std::unique_ptr<FakePagePeer> Page;
	std::shared_ptr<std::atomic<bool>> bRegistered;
	std::mutex Mutex;
	std::vector<std::unique_ptr<OpenedDocument>> Opened_;
};

TEST_F(RegistrationTest, RegistersWithoutOpeningAnything)
{
	EXPECT_EQ(wefta::any::to_json_text(*Page->registration().get("registeredClients")), R"({"20251002_151405":true})");
	EXPECT_TRUE(Page->registration().get("currentDocumentId")->is(wefta::AnyKind::Undefined));
	std::this_thread::sleep_for(100ms);
	EXPECT_EQ(opened_count(), 0u);
}

TEST_F(RegistrationTest, AnnouncedDocumentIsHandedOverOnceItHasContent)
{
	Page->serve("doc1");
	Page->set("doc1", "title", Any::string("first"));
	Page->announce(Any::string("doc1"));
	ASSERT_TRUE(wait_until([&] { return opened_count() == 1; }));
	EXPECT_EQ(opened(0).Url, Server.url() + "/doc1/" + Schema);
	EXPECT_EQ(wefta::any::to_json_text(*handed_document(0).get("title")), R"("first")");
	// The page and the library are each in both rooms, which makes two peers per room.
	EXPECT_TRUE(wait_until([&] { return Server.peer_count("/doc1/primary") == 2 && Server.peer_count("/doc1/20251002_151405") == 2; }));

	// Page edits wait in the handle's channel until it is pumped.
	Page->set("doc1", "title", Any::string("second"));
	std::this_thread::sleep_for(100ms);
	EXPECT_EQ(wefta::any::to_json_text(*handed_document(0).get("title")), R"("first")");
	ASSERT_TRUE(wait_until([&] { pump(0); return wefta::any::to_json_text(*handed_document(0).get("title")) == R"("second")"; }));

	// A native edit reaches the page.
	handed_document(0).set("native", Any::number(1));
	EXPECT_TRUE(wait_until([&] { return Page->caller_facing("doc1").get("native").has_value(); }));

	// Dropping the handle's parts closes both of its connections.
	opened(0).Cancel.cancel();
	// Opened_ still owns the rest of the OpenedDocument, so the two connections must close through
	// the cancel and this reset, not through its destruction.
	opened(0).Connection.reset();
	EXPECT_TRUE(wait_until([&] { return Server.peer_count("/doc1/primary") == 1 && Server.peer_count("/doc1/20251002_151405") == 1; }));
}

TEST_F(RegistrationTest, EveryTextAnnouncementOpensAPairAndOthersNothing)
{
	Page->serve("doc1");
	Page->set("doc1", "k", Any::number(1));
	Page->announce(Any::number(5));
	Page->announce(Any::null());
	// A text, but not a usable id because of the question mark, so it is turned away like the
	// number and the null before it.
	Page->announce(Any::string("a?b"));
	Page->announce(Any::string("doc1"));
	ASSERT_TRUE(wait_until([&] { return opened_count() == 1; }));
	// A usable id that the page does not serve: no content ever arrives, so nothing is handed
	// over. Of the six announcements only the two of "doc1" count.
	Page->announce(Any::string("other"));
	Page->announce(Any::string("doc1"));
	ASSERT_TRUE(wait_until([&] { return opened_count() == 2; }));
	std::this_thread::sleep_for(100ms);
	EXPECT_EQ(opened_count(), 2u);
	EXPECT_EQ(opened(1).Url, opened(0).Url);
}

TEST(DocumentOpening, AConnectionThatCannotBeMadeHandsNothingOver)
{
	boost::asio::io_context Context;
	// Binding to port 0 makes the system pick a free port. Closing the listener again leaves an
	// address where a connection attempt is refused.
	boost::asio::ip::tcp::acceptor Listener(Context, {boost::asio::ip::address_v4::loopback(), 0});
	const std::string Nobody = "ws://127.0.0.1:" + std::to_string(Listener.local_endpoint().port());
	Listener.close();
	Runtime Tasks(2);
	const ConnectionContext Connections{&Tasks.context(), Nobody, FakeConnectionDocument::factory()};
	std::atomic<int> Handed = 0;
	testing::internal::CaptureStderr();
	open_document(Connections, Schema, "doc1", [&](std::unique_ptr<OpenedDocument>) { ++Handed; });
	// Both pumps end with their channels, so nothing is left anchored.
	std::this_thread::sleep_for(200ms);
	EXPECT_TRUE(wait_until([&] { return boost::asio::use_service<TaskAnchors>(Tasks.context()).size() == 0; }));
	// Read only after the tasks have ended, so that the failure they report is already in the
	// captured text.
	const std::string Reported = testing::internal::GetCapturedStderr();
	EXPECT_EQ(Handed.load(), 0);
	EXPECT_NE(Reported.find("Failed to connect: "), std::string::npos) << Reported;
}

TEST(DocumentIds, OnlyPlainSegmentsAreUsable)
{
	for (const char* Usable : {"doc1", "3f2c-11ee_b.9~x", "A"})
	{
		EXPECT_TRUE(is_usable_document_id(Usable)) << Usable;
	}
	// A dot is fine inside an id, as in the usable example above, but "." and ".." have a meaning
	// of their own in paths. "%61" is refused as written, although it would decode to a plain
	// letter.
	for (const char* Unusable : {"", ".", "..", "a/b", "a?x", "a#b", "a b", "%61", "é"})
	{
		EXPECT_FALSE(is_usable_document_id(Unusable)) << Unusable;
	}
	// The length is given explicitly, since a conversion from the bare literal would stop at the
	// zero byte and test just "a", which is usable.
	EXPECT_FALSE(is_usable_document_id(std::string_view("a\0b", 3)));
	EXPECT_EQ(document_url("ws://127.0.0.1:1", "d", "primary"), "ws://127.0.0.1:1/d/primary");
	EXPECT_EQ(registration_url("ws://127.0.0.1:1"), "ws://127.0.0.1:1/registration");
}

class SaveTest : public RegistrationTest
{
protected:
	// Collects saved bytes under its own lock. It is held by shared_ptr and each save's callback
	// keeps a copy, so a late delivery still has somewhere to write.
	struct Delivery
	{
		std::mutex Mutex;
		std::vector<std::vector<std::uint8_t>> Saves;

		std::size_t count()
		{
			const std::lock_guard Lock(Mutex);
			return Saves.size();
		}
	};

	void open_document()
	{
		Page->serve("doc1");
		Page->set("doc1", "k", Any::string("v"));
		Page->announce(Any::string("doc1"));
		ASSERT_TRUE(wait_until([&] { return opened_count() == 1; }));
	}

	// Without a token of its own, a save uses the handle's and so ends with that handle; passing
	// one lets a test cancel a single save while the handle stays.
	void save(std::uint32_t Timestamp, std::optional<CancellationToken> Cancel = std::nullopt)
	{
		SaveTask::spawn(Server.runtime().context(), opened(0).Primary, Cancel ? *Cancel : opened(0).Cancel, Timestamp,
			[Sink = Saved](std::span<const std::uint8_t> Bytes)
			{
				const std::lock_guard Lock(Sink->Mutex);
				Sink->Saves.emplace_back(Bytes.begin(), Bytes.end());
			});
	}

	std::shared_ptr<Delivery> Saved = std::make_shared<Delivery>();
};

TEST_F(SaveTest, WaitsForTheStampInThePrimaryDocument)
{
	open_document();
	save(2000);
	Page->set("doc1", "_lastSaveTimestamp", Any::number(1999));
	// The digits would match, but the value is text: only a number counts as a stamp. 1999 before
	// it is one too low.
	Page->set("doc1", "_lastSaveTimestamp", Any::string("2000"));
	std::this_thread::sleep_for(150ms);
	EXPECT_EQ(Saved->count(), 0u);

	Page->set("doc1", "_lastSaveTimestamp", Any::number(2000));
	ASSERT_TRUE(wait_until([&] { return Saved->count() == 1; }));
	FakeConnectionDocument Restored(1);
	ASSERT_TRUE(Restored.apply_remote_update(Saved->Saves[0]));
	EXPECT_EQ(wefta::any::to_json_text(*Restored.get("k")), R"("v")");
	EXPECT_EQ(Restored.last_save_timestamp(), 2000.0);

	// A stamp already present delivers at once, without the handle ever being pumped.
	save(1500);
	// The stamp 2000 is already above the 1500 asked for, so there is nothing to wait for and 50
	// ms must do.
	EXPECT_TRUE(wait_until([&] { return Saved->count() == 2; }, 50ms));
}

TEST_F(SaveTest, EndsWithoutBytesWhenTheHandleGoesOrTheServerStops)
{
	open_document();
	CancellationToken Cancelled;
	save(5000, Cancelled);
	std::this_thread::sleep_for(20ms);
	// The save received a copy of the token, so the copies have to share one state for this call
	// to reach it.
	Cancelled.cancel();
	Page->set("doc1", "_lastSaveTimestamp", Any::number(6000));
	// A save that was not cancelled sees the same stamp.
	save(5000);
	ASSERT_TRUE(wait_until([&] { return Saved->count() == 1; }));
	std::this_thread::sleep_for(50ms);
	EXPECT_EQ(Saved->count(), 1u);

	// 7000 is above the 6000 in the document, so this save is still waiting when the handle is
	// dropped and the server stops.
	save(7000);
	std::this_thread::sleep_for(30ms);
	const auto Start = std::chrono::steady_clock::now();
	{
		const std::lock_guard Lock(Mutex);
		Opened_.clear();
	}
	Server.stop();
	EXPECT_LT(std::chrono::steady_clock::now() - Start, 300ms);
	EXPECT_EQ(Saved->count(), 1u);
}
}
