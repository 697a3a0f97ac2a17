/*
 * Tests the document sync protocol at two levels. The first tests call a handler directly over a
 * fake document and read its outgoing channel, so each reply can be compared exactly without a
 * network. The later ones run websocket connections through a local relay, where messages arrive
 * on the server's runtime but reach a document only when the test pumps the connection. One test
 * repeats the update path over the real engine document, to show that the handler does not depend
 * on the fake.
 */
#include "CrdtLib/bridge/DocConnection.h"
#include "CrdtLib/bridge/EngineDocument.h"
#include "CrdtLib/bridge/RelayServer.h"
#include "CrdtLib/bridge/WsDocConnection.h"

#include "tests/CrdtLib/bridge/FakeConnectionDocument.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

namespace
{
using namespace kor_crdt;
using namespace std::chrono_literals;
using wefta::StateVector;
using wefta::SyncMessage;
using wefta::SyncMessageKind;

// The fake document's own client id. It differs from the peer ids 5, 6 and 9 used below, so local
// and remote entries cannot be confused.
constexpr wefta::ClientId Own = 11;

// Builds a state vector from client and clock pairs: {{5, 3}, {6, 1}} says that client 5 is known
// up to clock 3 and client 6 up to clock 1.
StateVector vector_of(std::initializer_list<std::pair<wefta::ClientId, std::uint32_t>> Entries)
{
	StateVector Vector;
	for (const auto& [Client, Clock] : Entries)
	{
		Vector.set(Client, Clock);
	}
	return Vector;
}

// A sync handler over a stand-in document, with the outgoing channel read by the test.
struct HandlerFixture
{
	HandlerFixture()
		: Out(make_bounded_channel<ByteMessage>())
	{
		// Ownership moves to the shared awareness; the raw pointer stays usable only as long as
		// Shared keeps the document alive.
		auto Owned = std::make_unique<FakeConnectionDocument>(Own);
		Document = Owned.get();
		Shared = std::make_shared<SharedAwareness>(std::move(Owned));
		// The sink takes the fixture's only sender, so the outgoing channel closes when the
		// handler lets go of it.
		Handler = std::make_unique<DocConnection>(Shared, OutgoingSink(std::move(Out.Sender)));
	}

	// Takes everything queued so far and returns it decoded. Tests also call it just to discard
	// earlier messages, such as the two that a new handler sends at once.
	std::vector<SyncMessage> sent()
	{
		std::vector<SyncMessage> Messages;
		for (auto Next = Out.Receiver.try_recv(); Next.Status == TryRecvStatus::Received; Next = Out.Receiver.try_recv())
		{
			wefta::ReadResult<SyncMessage> Decoded = SyncMessage::decode(*Next.Value);
			EXPECT_TRUE(Decoded);
			Messages.push_back(std::move(*Decoded));
		}
		return Messages;
	}

	// Handles a message and returns what was printed.
	std::string handle(const SyncMessage& Message)
	{
		// GoogleTest allows one stdout capture at a time, so a caller must not hold its own
		// capture around this helper.
		testing::internal::CaptureStdout();
		EXPECT_TRUE(Handler->handle_message(Message.encode()));
		return testing::internal::GetCapturedStdout();
	}

	BoundedChannel<ByteMessage> Out;
	FakeConnectionDocument* Document = nullptr;
	AwarenessLock Shared;
	std::unique_ptr<DocConnection> Handler;
};

TEST(DocConnection, FirstMessagesAreStepOneThenTheAwareness)
{
	HandlerFixture Fixture;
	const std::vector<SyncMessage> First = Fixture.sent();
	ASSERT_EQ(First.size(), 2u);
	// The document is still empty here, so both messages carry empty content.
	EXPECT_EQ(First[0], SyncMessage::sync_step1({}));
	EXPECT_EQ(First[1], SyncMessage::awareness_update({}));
}

TEST(DocConnection, StepOneIsAnsweredWithWhatThePeerLacks)
{
	struct Case
	{
		const char* Name;
		StateVector Peer;
		StateVector Update;
		bool bOwnStepOne;
	};
	// The document holds {5:3, 6:1} in each case. In "higher clock" the peer has {5:4}: it lacks
	// client 6, so the update is {6:1}, and it is ahead on client 5, so the handler also asks with
	// its own step 1. In "lower clock only" the peer has {5:1, 6:1}; it gets client 5's update
	// and, being ahead nowhere, no question back.
	const Case Cases[] = {
		{"empty vector: the whole document", {}, vector_of({{5, 3}, {6, 1}}), false},
		{"same vector: nothing", vector_of({{5, 3}, {6, 1}}), {}, false},
		{"unknown client: step 1 too", vector_of({{5, 3}, {6, 1}, {9, 2}}), {}, true},
		{"higher clock: step 1 too", vector_of({{5, 4}}), vector_of({{6, 1}}), true},
		{"lower clock only", vector_of({{5, 1}, {6, 1}}), vector_of({{5, 3}}), false},
	};
	for (const Case& Each : Cases)
	{
		HandlerFixture Fixture;
		Fixture.Document->commit(5, 3);
		Fixture.Document->commit(6, 1);
		// Discards the opening messages and the updates that the two commits sent, so that only
		// replies to the step 1 are counted.
		Fixture.sent();
		EXPECT_EQ(Fixture.handle(SyncMessage::sync_step1(Each.Peer)), "") << Each.Name;
		const std::vector<SyncMessage> Replies = Fixture.sent();
		ASSERT_EQ(Replies.size(), Each.bOwnStepOne ? 2u : 1u) << Each.Name;
		// Step 2 is sent even when the peer lacks nothing; it then carries an empty update.
		EXPECT_EQ(Replies[0], SyncMessage::sync_step2(FakeConnectionDocument::update_of(Each.Update))) << Each.Name;
		if (Each.bOwnStepOne)
		{
			// The question carries the document's full vector, so the peer can work out what to
			// send.
			EXPECT_EQ(Replies[1], SyncMessage::sync_step1(vector_of({{5, 3}, {6, 1}}))) << Each.Name;
		}
	}
}

TEST(DocConnection, PeerUpdatesAreAppliedAndNeverSentBack)
{
	HandlerFixture Fixture;
	Fixture.sent();
	EXPECT_FALSE(Fixture.Handler->has_content());
	// Both message kinds that carry an update are covered, step 2 and plain update, and their
	// effects add up in the state vector.
	Fixture.handle(SyncMessage::sync_step2(FakeConnectionDocument::update_of(vector_of({{5, 2}}))));
	Fixture.handle(SyncMessage::update(FakeConnectionDocument::update_of(vector_of({{6, 4}}))));
	EXPECT_EQ(Fixture.Document->state_vector(), vector_of({{5, 2}, {6, 4}}));
	EXPECT_TRUE(Fixture.Handler->has_content());
	EXPECT_TRUE(Fixture.sent().empty());

	// A local commit goes out as exactly one update message.
	Fixture.Document->commit(Own, 1);
	EXPECT_EQ(Fixture.sent(), std::vector<SyncMessage>{SyncMessage::update(FakeConnectionDocument::update_of(vector_of({{Own, 1}})))});
}

TEST(DocConnection, ErrorsInsideMessagesArePrintedAndDropped)
{
	struct Case
	{
		const char* Name;
		SyncMessage Message;
		const char* Printed;
	};
	// These messages decode as messages, but their content is refused. The handler still reports
	// success to its caller, prints the error where one is listed, and sends nothing back.
	const Case Cases[] = {
		{"auth with a reason", SyncMessage::auth(std::string("go away")),
			"kor_crdt - Error handling message: PermissionDenied { reason: \"go away\" }\n"},
		{"auth without a reason", SyncMessage::auth(std::nullopt), ""},
		{"unknown kind", SyncMessage::custom(200, {1}), "kor_crdt - Error handling message: Unsupported(200)\n"},
		{"update that does not decode", SyncMessage::update({0x80}), "kor_crdt - Error handling message: DecodingError(EndOfBuffer(1))\n"},
	};
	for (const Case& Each : Cases)
	{
		HandlerFixture Fixture;
		Fixture.sent();
		EXPECT_EQ(Fixture.handle(Each.Message), Each.Printed) << Each.Name;
		EXPECT_TRUE(Fixture.sent().empty()) << Each.Name;
	}

	// A message that does not decode goes back to the caller, unprinted.
	HandlerFixture Fixture;
	// Here the outer message itself is unreadable, so the result is false, unlike the cases above;
	// printing is left to the caller.
	testing::internal::CaptureStdout();
	const std::vector<std::uint8_t> Garbage{0x00, 0x07};
	EXPECT_FALSE(Fixture.Handler->handle_message(Garbage));
	EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST(DocConnection, AwarenessChangesAreForwardedAndQueriesAnswered)
{
	HandlerFixture Fixture;
	Fixture.sent();
	wefta::AwarenessUpdate Peer;
	// The entry holds clock 1 and a JSON state for client 5. The clock decides whether a later
	// entry counts as newer.
	Peer.set(5, {1, R"({"user":"a"})"});
	Fixture.handle(SyncMessage::awareness_update(Peer));
	EXPECT_EQ(Fixture.sent(), std::vector<SyncMessage>{SyncMessage::awareness_update(Peer)});

	// An entry that is not newer changes nothing and is not forwarded.
	Fixture.handle(SyncMessage::awareness_update(Peer));
	EXPECT_TRUE(Fixture.sent().empty());

	// The query is answered with the states known now, including the one learned from the peer.
	Fixture.handle(SyncMessage::awareness_query());
	EXPECT_EQ(Fixture.sent(), std::vector<SyncMessage>{SyncMessage::awareness_update(Peer)});
}

TEST(DocConnection, DroppingRetractsTheOwnStateWithoutSendingIt)
{
	HandlerFixture Fixture;
	{
		// The awareness is shared with the handler, so it is changed under its lock.
		const std::unique_lock Lock(Fixture.Shared->Lock);
		Fixture.Shared->Awareness.set_local_state("{}");
	}
	// Setting the state may queue a message; it is removed so that the check after the drop sees
	// only what the drop itself sends.
	Fixture.sent();
	Fixture.Handler.reset();
	EXPECT_FALSE(Fixture.Shared->Awareness.local_state());
	// The retraction keeps the client's clock, at 1, rather than forgetting the client.
	EXPECT_EQ(Fixture.Shared->Awareness.clock(Own), 1u);
	EXPECT_TRUE(Fixture.sent().empty());
	// With the handler gone, nothing holds the outgoing sender any more.
	EXPECT_EQ(Fixture.Out.Receiver.try_recv().Status, TryRecvStatus::Closed);
}

// Polls about every millisecond until the condition holds or the limit has passed. The condition
// is checked before the deadline, so it runs at least once, and it may do work of its own, as the
// pumping below does.
bool wait_until(const std::function<bool()>& Condition, std::chrono::milliseconds Limit = 10s)
{
	const auto Deadline = std::chrono::steady_clock::now() + Limit;
	while (!Condition())
	{
		if (std::chrono::steady_clock::now() > Deadline)
		{
			return false;
		}
		std::this_thread::sleep_for(1ms);
	}
	return true;
}

TEST(WsDocConnection, TwoConnectionsKeepTheirDocumentsInStepThroughTheRelay)
{
	RelayServer Server;
	ASSERT_TRUE(Server.start(0).has_value());
	testing::internal::CaptureStdout();
	auto LeftDocument = std::make_unique<FakeConnectionDocument>(1);
	LeftDocument->commit(1, 5);
	// Taken before the move, because the connection owns the document afterwards.
	FakeConnectionDocument* Left = LeftDocument.get();
	WsDocConnection LeftConnection(Server.runtime().context(), Server.url() + "/doc", std::move(LeftDocument));
	auto RightDocument = std::make_unique<FakeConnectionDocument>(2);
	FakeConnectionDocument* Right = RightDocument.get();
	// Held by pointer so that the test can end this connection while the left one lives on.
	auto RightConnection = std::make_unique<WsDocConnection>(Server.runtime().context(), Server.url() + "/doc", std::move(RightDocument));

	// The right side is pumped only when the left has nothing waiting. The loop ends once both
	// return false in the same pass; messages still on their way are left for the next poll.
	const auto pump = [&]
	{
		while (LeftConnection.apply_next_message() || RightConnection->apply_next_message())
		{
		}
	};
	// Nothing reaches a document before it is pumped.
	EXPECT_TRUE(wait_until([&] { pump(); return Right->state_vector() == vector_of({{1, 5}}); }));
	EXPECT_EQ(Left->state_vector(), vector_of({{1, 5}}));

	Right->commit(2, 3);
	EXPECT_TRUE(wait_until([&] { pump(); return Left->state_vector() == vector_of({{1, 5}, {2, 3}}); }));
	// Ended before the capture is read, so an error printed while closing would be found below.
	RightConnection.reset();
	const std::string Printed = testing::internal::GetCapturedStdout();
	EXPECT_NE(Printed.find("kor_crdt - ws_doc_connection - Connecting to websocket at " + Server.url() + "/doc\n"), std::string::npos);
	EXPECT_EQ(Printed.find("Error"), std::string::npos) << Printed;
}

TEST(WsDocConnection, ApplyNextMessageNeverWaits)
{
	RelayServer Server;
	ASSERT_TRUE(Server.start(0).has_value());
	WsDocConnection Connection(Server.runtime().context(), Server.url() + "/alone", std::make_unique<FakeConnectionDocument>(1));
	const auto Start = std::chrono::steady_clock::now();
	// The connection may still be opening in the background; with nothing received the call
	// returns false instead of waiting for it.
	EXPECT_FALSE(Connection.apply_next_message());
	EXPECT_LT(std::chrono::steady_clock::now() - Start, 50ms);
}
}

namespace
{
// The same handler over the engine's document: a peer's update from the update format's own
// example (a string "ab" under the key "k" of the root map "root") gives the document content.
TEST(DocConnection, EngineDocumentTakesAPeerUpdate)
{
	auto Out = make_bounded_channel<ByteMessage>();
	auto Shared = std::make_shared<SharedAwareness>(std::make_unique<EngineDocument>());
	DocConnection Handler(Shared, OutgoingSink(std::move(Out.Sender)));
	EXPECT_FALSE(Handler.has_content());
	const std::vector<std::uint8_t> Update{0x01, 0x01, 0x05, 0x00, 0x24, 0x01, 0x04, 'r', 'o', 'o', 't', 0x01, 'k', 0x02, 'a', 'b', 0x00};
	testing::internal::CaptureStdout();
	ASSERT_TRUE(Handler.handle_message(SyncMessage::update(Update).encode()));
	// The cut-off update fails inside the message, so it is printed while handle_message still
	// returns true, and the content of the first update stays.
	ASSERT_TRUE(Handler.handle_message(SyncMessage::update({0x01}).encode()));
	EXPECT_EQ(testing::internal::GetCapturedStdout(), "kor_crdt - Error handling message: DecodingError(EndOfBuffer(1))\n");
	EXPECT_TRUE(Handler.has_content());
	// The clock counts the two characters of "ab", not one insertion: client 5 stands at 2.
	EXPECT_EQ(Shared->Document->state_vector().get(5), 2u);
}
}

#include "tests/CrdtLib/bridge/WsTestClient.h"

namespace
{
TEST(WsDocConnection, AMessageThatDoesNotDecodeStillCountsAsTaken)
{
	RelayServer Server;
	ASSERT_TRUE(Server.start(0).has_value());
	// The peer joins first, so that it is there to receive the connection's first message.
	WsTestClient Peer(Server.port(), "/doc");
	WsDocConnection Connection(Server.runtime().context(), Server.url() + "/doc", std::make_unique<FakeConnectionDocument>(1));
	// The connection's first message shows that it is in the room.
	Peer.read_bytes();
	Peer.send_binary({0x00, 0x07});
	Peer.send_binary(SyncMessage::awareness_query().encode());
	// Both messages must be queued before the pumping starts; otherwise an early false could mean
	// that the second has not arrived yet.
	ASSERT_TRUE(wait_until([&] { return Connection.incoming_size() == 2; }));
	testing::internal::CaptureStdout();
	// True means that a message was taken from the queue, not that it was applied, so a loop over
	// this call does not stop at an unreadable message.
	EXPECT_TRUE(Connection.apply_next_message());
	EXPECT_TRUE(Connection.apply_next_message());
	EXPECT_FALSE(Connection.apply_next_message());
	EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}
}
