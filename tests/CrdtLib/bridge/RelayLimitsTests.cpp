// The limits that keep the relay's connections and memory bounded, tried with real sockets.
#include "CrdtLib/bridge/MemoryTrim.h"
#include "CrdtLib/bridge/RelayLedger.h"
#include "CrdtLib/bridge/RelayServer.h"
#include "CrdtLib/bridge/RelaySession.h"
#include "CrdtLib/bridge/RoomTable.h"

#include "tests/CrdtLib/bridge/TestWait.h"
#include "tests/CrdtLib/bridge/WsTestClient.h"

#include <gtest/gtest.h>

#include <boost/asio/write.hpp>

#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
// From the sanitizer's runtime; GCC ships no header for it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

#include <atomic>
#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace
{
using namespace std::chrono_literals;
using kor_crdt::RelayLimits;
using kor_crdt::RelayServer;
using boost::asio::ip::tcp;

// What this process holds: its resident memory from /proc/self/statm, or under the address
// sanitizer, which keeps freed memory in quarantine, its live heap.
std::size_t held_bytes()
{
#if defined(__SANITIZE_ADDRESS__)
	return __sanitizer_get_current_allocated_bytes();
#else
	// The first two fields of statm are the total and the resident size, both in pages, so 2500
	// resident pages of 4096 bytes give 10240000. If the file cannot be read, Resident keeps its 0
	// and so does the result.
	std::ifstream Statm("/proc/self/statm");
	std::size_t Pages = 0;
	std::size_t Resident = 0;
	Statm >> Pages >> Resident;
	return Resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
#endif
}

// The HTTP status with which the relay answers an upgrade request.
unsigned upgrade_status(std::uint16_t Port, const std::string& Path, const std::string& Origin = {})
{
	namespace http = boost::beast::http;
	// Speaks plain HTTP over a blocking socket, because a refused upgrade is an ordinary response
	// whose status the test wants to see. A failed connect, write or read throws. The socket
	// closes on return, so a connection that was answered with 101 ends with the call.
	boost::asio::io_context Context;
	tcp::socket Socket(Context);
	Socket.connect({boost::asio::ip::address_v4::loopback(), Port});
	http::request<http::empty_body> Request(http::verb::get, Path, 11);
	Request.set(http::field::host, "127.0.0.1");
	Request.set(http::field::upgrade, "websocket");
	Request.set(http::field::connection, "upgrade");
	Request.set(http::field::sec_websocket_key, "dGhlIHNhbXBsZSBub25jZQ==");
	Request.set(http::field::sec_websocket_version, "13");
	// Without an origin the header is left out altogether, not sent empty; the test of the
	// reserved connections needs both kinds of request.
	if (!Origin.empty())
	{
		Request.set(http::field::origin, Origin);
	}
	http::write(Socket, Request);
	boost::beast::flat_buffer Buffer;
	http::response<http::string_body> Response;
	// A 101 response has no body, so the read ends with its header and does not wait for websocket
	// frames.
	http::read(Socket, Buffer, Response);
	return Response.result_int();
}

// Starts from the default limits, so a test names just the values it depends on. The parameter is
// a plain function pointer: a lambda passed here must not capture.
RelayLimits limits_with(void (*Change)(RelayLimits&))
{
	RelayLimits Limits;
	Change(Limits);
	return Limits;
}

TEST(RelayLimits, HalfOpenConnectionsAreClosedAfterTheHandshakeTimeout)
{
	// The default is checked on its own, since the server below runs with a shorter timeout to
	// keep the test quick.
	EXPECT_EQ(RelayLimits().HandshakeTimeout, 10s);
	RelayServer Server(limits_with([](RelayLimits& Limits) { Limits.HandshakeTimeout = 300ms; }));
	ASSERT_TRUE(Server.start(0).has_value());
	testing::internal::CaptureStderr();

	boost::asio::io_context Context;
	std::vector<tcp::socket> HalfOpen;
	// The blank line that would end the header is missing, so the relay can neither accept nor
	// refuse the request and has to give up by time.
	const std::string Partial = "GET /room HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\n";
	for (int Index = 0; Index < 200; ++Index)
	{
		tcp::socket& Socket = HalfOpen.emplace_back(Context);
		Socket.connect({boost::asio::ip::address_v4::loopback(), Server.port()});
		boost::asio::write(Socket, boost::asio::buffer(Partial));
	}
	// Meanwhile others connect and talk.
	WsTestClient First(Server.port(), "/live");
	WsTestClient Second(Server.port(), "/live");
	First.send_text("still served");
	EXPECT_EQ(Second.read(), "still served");

	// Nothing is ever sent to these sockets, so each blocking read returns only when the relay
	// closes its end. An orderly close reads as eof; a reset would be another error and fail the
	// test.
	for (tcp::socket& Socket : HalfOpen)
	{
		char Byte = 0;
		boost::system::error_code Failure;
		Socket.read_some(boost::asio::buffer(&Byte, 1), Failure);
		EXPECT_EQ(Failure, boost::asio::error::eof);
	}
	const std::string Logged = testing::internal::GetCapturedStderr();
	EXPECT_NE(Logged.find("Error during the websocket handshake occurred: no upgrade within 300 ms"), std::string::npos);
	// The upgraded connections outlive the timeout.
	Second.send_text("and after");
	EXPECT_EQ(First.read(), "and after");
}

TEST(RelayLimits, ConnectionsBeyondTheLimitAreRefusedWith503)
{
	// With nothing reserved, clients that send no Origin header may take both places. With a
	// reserve they would be refused earlier and with another log line, as the last test here
	// shows.
	RelayServer Server(limits_with([](RelayLimits& Limits) {
		Limits.MaxConnections = 2;
		Limits.ReservedConnections = 0;
	}));
	ASSERT_TRUE(Server.start(0).has_value());
	testing::internal::CaptureStderr();
	// Held by pointer so that it can be closed in the middle of the test, which frees one of the
	// two places.
	auto First = std::make_unique<WsTestClient>(Server.port(), "/a");
	WsTestClient Second(Server.port(), "/a");
	EXPECT_EQ(upgrade_status(Server.port(), "/a"), 503u);
	EXPECT_EQ(upgrade_status(Server.port(), "/a"), 503u);
	const std::string Logged = testing::internal::GetCapturedStderr();
	EXPECT_NE(Logged.find("kor_crdt - Refusing connections with 503: 2 are open"), std::string::npos) << Logged;

	First.reset();
	// The relay learns of the closed client on its own threads, so the test has to wait for the
	// peer to leave before it asks for the free place.
	ASSERT_TRUE(wait_until([&] { return Server.peer_count("/a") == 1; }));
	EXPECT_EQ(upgrade_status(Server.port(), "/a"), 101u);
}

TEST(RelayLimits, CloseCodesOutsideTheProtocolAreAnsweredWithProtocolError)
{
	RelayServer Server;
	ASSERT_TRUE(Server.start(0).has_value());
	struct Case
	{
		std::uint16_t Sent;
		std::uint16_t Answered;
	};
	// The pairs sit on the borders of what is echoed: 2999 is answered with 1002 and 3000 with
	// itself, 4999 with itself and 5000 with 1002. 1012 lies between accepted codes and is still
	// refused.
	const Case Cases[] = {{1000, 1000}, {1003, 1003}, {1007, 1007}, {1011, 1011}, {3000, 3000}, {4999, 4999},
		{1012, 1002}, {2999, 1002}, {5000, 1002}, {65535, 1002}};
	for (const Case& Each : Cases)
	{
		// Each code needs a connection of its own, since the close handshake ends it.
		WsTestClient Client(Server.port(), "/close");
		EXPECT_EQ(Client.close_with(Each.Sent), Each.Answered) << Each.Sent;
	}
	// The body of a close frame is optional: an empty one is a normal close.
	WsTestClient Empty(Server.port(), "/close");
	EXPECT_EQ(Empty.close_with(boost::beast::websocket::close_code::none), 1000u);
}

TEST(RelayLimits, EveryQueuedMessageCountsItsOverheadAndTheServerShedsTheLargestQueue)
{
	// Sessions that are never started hold what is relayed to them in their queues.
	const std::size_t EmptyBytes = kor_crdt::RelayMessage{}.held_bytes();
	// Limits in units of one empty message make the counts exact: one session may hold 100 of
	// them, all sessions together 150. The session limit reaches the sessions through Limits, the
	// server limit goes to the room table.
	RelayLimits Limits;
	Limits.MaxQueuedBytes = 100 * EmptyBytes;
	Limits.MaxServerQueuedBytes = 150 * EmptyBytes;
	auto Ledger = std::make_shared<kor_crdt::RelayLedger>();
	auto Rooms = std::make_shared<kor_crdt::RoomTable>(Ledger, Limits.MaxServerQueuedBytes);
	boost::asio::io_context Context;
	auto session = [&](kor_crdt::RoomTable::PeerId Id)
	{
		// The ledger has to count a connection before a session is made for it, and the ledger,
		// the table and the sessions share one object for their sums.
		EXPECT_TRUE(Ledger->open_connection(Limits.MaxConnections));
		return std::make_shared<kor_crdt::RelaySession>(tcp::socket(Context), Rooms, Ledger, Limits, Id, true);
	};
	const auto Empty = kor_crdt::RelayMessage{kor_crdt::RelayMessageKind::Binary, {}};

	// Empty messages fill a queue too: the hundred and first is one too many.
	auto Alone = session(1);
	Rooms->enter("/alone", 1, Alone);
	for (int Index = 0; Index < 100; ++Index)
	{
		// No peer entered under the id 99, so the message comes from outside and the session in
		// the room gets it.
		Rooms->relay("/alone", 99, Empty);
	}
	EXPECT_EQ(Alone->queued_bytes(), 100 * EmptyBytes);
	EXPECT_EQ(Ledger->queued(), 100 * EmptyBytes);
	// The limit itself is still allowed: 100 messages stay queued, and the next one drops the
	// session. Its whole queue is given up, and the ledger's sum falls by the same amount to 0.
	Rooms->relay("/alone", 99, Empty);
	EXPECT_EQ(Alone->queued_bytes(), 0u);
	EXPECT_EQ(Ledger->queued(), 0u);
	Rooms->leave("/alone", 1);

	// Two queues together pass the server's limit: the larger one goes, the smaller stays.
	auto Large = session(2);
	auto Small = session(3);
	Rooms->enter("/large", 2, Large);
	Rooms->enter("/small", 3, Small);
	for (int Index = 0; Index < 60; ++Index)
	{
		Rooms->relay("/small", 99, Empty);
	}
	// 60 and 91 make 151, one more than the server allows, while 91 is below the 100 that one
	// session may hold. Only the shared limit can have emptied the large queue.
	for (int Index = 0; Index < 91; ++Index)
	{
		Rooms->relay("/large", 99, Empty);
	}
	EXPECT_EQ(Large->queued_bytes(), 0u);
	EXPECT_EQ(Small->queued_bytes(), 60 * EmptyBytes);
	EXPECT_EQ(Ledger->queued(), 60 * EmptyBytes);
	// Shedding brought the sum back to 60, so the session that stayed takes messages as before.
	Rooms->relay("/small", 99, Empty);
	EXPECT_EQ(Small->queued_bytes(), 61 * EmptyBytes);
}

TEST(RelayLimits, ANonReaderIsDroppedAtItsQueueLimitAndItsMemoryGoesBack)
{
	RelayServer Server(limits_with([](RelayLimits& Limits)
		{
			Limits.MaxQueuedBytes = 1u << 20;
			// Several clients here only listen. Under the default timeout for a first message they
			// could be closed for their silence, and the peer count would then fall for the wrong
			// reason.
			Limits.FirstMessageTimeout = 10min;
		}));
	ASSERT_TRUE(Server.start(0).has_value());
	testing::internal::CaptureStderr();
	const std::size_t Before = held_bytes();

	WsTestClient Sender(Server.port(), "/flood");
	WsTestClient Reader(Server.port(), "/flood");
	// A small receive window keeps the bytes that the system buffers for the non-reader few.
	boost::asio::io_context Context;
	tcp::socket Narrow(Context);
	// The socket is opened by hand because the buffer size has to be set before connecting, when
	// TCP settles the window it offers.
	Narrow.open(tcp::v4());
	Narrow.set_option(tcp::socket::receive_buffer_size(4096));
	Narrow.connect({boost::asio::ip::address_v4::loopback(), Server.port()});
	auto NonReader = std::make_unique<WsTestClient>(std::move(Narrow), Server.port(), "/flood");
	WsTestClient Calm(Server.port(), "/calm");
	WsTestClient CalmToo(Server.port(), "/calm");
	std::atomic<std::size_t> ReadCount{0};
	// Reads until the empty message that ends the flood, or until its connection fails.
	std::thread ReadAll([&]
		{
			try
			{
				while (!Reader.read_bytes().empty())
				{
					++ReadCount;
				}
			}
			catch (const boost::system::system_error&)
			{
			}
		});

	// The payload must not be empty, since an empty message is what ends the reading thread.
	const std::vector<std::uint8_t> Message(100, 0x2a);
	std::size_t Sent = 0;
	// Three peers are the sender, the reader and the non-reader; the loop ends once the relay
	// drops one. The second condition gives up after 400000 messages, 40 MB of payload, if that
	// never happens.
	while (Server.peer_count("/flood") == 3 && Sent < 400000)
	{
		for (int Index = 0; Index < 1000; ++Index)
		{
			Sender.send_binary(Message);
		}
		Sent += 1000;
		// The reader keeps up, so that only the non-reader's queue grows.
		ASSERT_TRUE(wait_until([&] { return ReadCount == Sent; })) << ReadCount << " of " << Sent;
	}
	ASSERT_EQ(Server.peer_count("/flood"), 2u) << Sent << " messages sent";
	const std::string Logged = testing::internal::GetCapturedStderr();
	EXPECT_NE(Logged.find("kor_crdt - Relay peer disconnected: its outgoing queue exceeded 1048576 bytes"), std::string::npos) << Logged;

	// The reader got everything, the other room still talks.
	ASSERT_TRUE(wait_until([&] { return ReadCount == Sent; }));
	Calm.send_text("unaffected");
	EXPECT_EQ(CalmToo.read(), "unaffected");

	NonReader.reset();
	// Ends the reading thread, which has to be joined before the memory is measured and before the
	// objects it refers to go away.
	Sender.send_binary({});
	ReadAll.join();
	// The 16 MiB of slack cover what the clients and the allocator keep; the queue of the dropped
	// peer has to be gone by now.
	EXPECT_LT(held_bytes(), Before + (16u << 20)) << "before: " << Before;
}

TEST(RelayLimits, WhatAQueueCountsIsTheMemoryItHolds)
{
	RelayLimits Limits;
	auto Ledger = std::make_shared<kor_crdt::RelayLedger>();
	auto Rooms = std::make_shared<kor_crdt::RoomTable>(Ledger, Limits.MaxServerQueuedBytes);
	boost::asio::io_context Context;
	for (const std::size_t Size : {std::size_t{0}, std::size_t{1}, std::size_t{100}, std::size_t{1000}})
	{
		ASSERT_TRUE(Ledger->open_connection(Limits.MaxConnections));
		auto Session = std::make_shared<kor_crdt::RelaySession>(tcp::socket(Context), Rooms, Ledger, Limits, 1, true);
		Rooms->enter("/measured", 1, Session);
		// Pages left free by the previous size would be filled again without raising the resident
		// memory, and the growth would look too small. They are returned before the starting value
		// is taken.
		kor_crdt::give_back_free_memory();
		const std::size_t Before = held_bytes();
		const std::size_t Count = 200000;
		const std::vector<std::uint8_t> Payload(Size, 0x2a);
		for (std::size_t Index = 0; Index < Count; ++Index)
		{
			// A new message is built for every pass, so the queued ones do not share a payload and
			// each brings its full cost.
			Rooms->relay("/measured", 99, kor_crdt::RelayMessage{kor_crdt::RelayMessageKind::Binary, Payload});
		}
		const double Held = static_cast<double>(held_bytes() - Before);
		const double Counted = static_cast<double>(Session->queued_bytes());
		// Both directions matter: counting too little would let a queue outgrow its limit,
		// counting too much would drop peers early. For 20000000 counted bytes, between 12000000
		// and about 24100000 may be held.
		EXPECT_LE(Held, Counted * 1.1 + (2 << 20)) << Size << " bytes: " << Held / Count << " held, " << Counted / Count << " counted per message";
		EXPECT_GE(Held, Counted * 0.6) << Size << " bytes: " << Held / Count << " held, " << Counted / Count << " counted per message";
		// Leaving the room first lets the next size enter the same path under the same id.
		Rooms->leave("/measured", 1);
		Session->drop("measured");
	}
}

TEST(RelayLimits, AFloodOfEmptyMessagesToANonReaderStopsAtItsQueueLimit)
{
	// As a constant it can be used inside the lambda without a capture, which limits_with does not
	// take. 32 MiB are the 33554432 bytes named in the expected log line.
	constexpr std::size_t Limit = std::size_t{32} << 20;
	RelayServer Server(limits_with([](RelayLimits& Limits)
		{
			Limits.MaxQueuedBytes = Limit;
			Limits.FirstMessageTimeout = 10min;
		}));
	ASSERT_TRUE(Server.start(0).has_value());
	testing::internal::CaptureStderr();
	kor_crdt::give_back_free_memory();
	const std::size_t Before = held_bytes();

	WsTestClient Sender(Server.port(), "/flood");
	boost::asio::io_context Context;
	tcp::socket Narrow(Context);
	Narrow.open(tcp::v4());
	Narrow.set_option(tcp::socket::receive_buffer_size(4096));
	Narrow.connect({boost::asio::ip::address_v4::loopback(), Server.port()});
	WsTestClient NonReader(std::move(Narrow), Server.port(), "/flood");
	// The loop below runs only while both peers are present, so it must not start before the relay
	// has entered them.
	ASSERT_TRUE(wait_until([&] { return Server.peer_count("/flood") == 2; }));

	// Starting at Before keeps the later difference from wrapping below zero should the memory
	// shrink.
	std::size_t Peak = Before;
	std::size_t Sent = 0;
	while (Server.peer_count("/flood") == 2 && Sent < 4000000)
	{
		for (int Index = 0; Index < 10000; ++Index)
		{
			Sender.send_binary({});
		}
		Sent += 10000;
		Peak = std::max(Peak, held_bytes());
	}
	// The sender runs ahead of the relay, so messages may still be on their way when the loop
	// ends, and the drop can follow a little later.
	ASSERT_TRUE(wait_until([&] { return Server.peer_count("/flood") == 1; })) << Sent << " messages sent";
	const std::string Logged = testing::internal::GetCapturedStderr();
	EXPECT_NE(Logged.find("kor_crdt - Relay peer disconnected: its outgoing queue exceeded 33554432 bytes"), std::string::npos) << Logged;
	// The queue held at most its limit; the rest is the sockets' and the test's own.
	EXPECT_LT(Peak - Before, Limit + (16u << 20)) << Sent << " messages sent, " << (Peak - Before) << " bytes at the peak";
	// Guards against a drop that comes too early, which the memory check alone would pass. If an
	// empty message counted 64 bytes, 524288 would fit and more than 262144 must have been sent.
	EXPECT_GT(Sent, Limit / kor_crdt::RelayMessage{}.held_bytes() / 2);
}

TEST(RelayLimits, AnUpgradedPeerThatNeverSpeaksIsClosed)
{
	EXPECT_EQ(RelayLimits().FirstMessageTimeout, 30s);
	RelayServer Server(limits_with([](RelayLimits& Limits) { Limits.FirstMessageTimeout = 300ms; }));
	ASSERT_TRUE(Server.start(0).has_value());
	testing::internal::CaptureStderr();
	WsTestClient Silent(Server.port(), "/quiet");
	WsTestClient First(Server.port(), "/quiet");
	WsTestClient Second(Server.port(), "/quiet");
	First.send_text("hello");
	Second.send_text("hello too");
	EXPECT_EQ(Second.read(), "hello");
	EXPECT_EQ(First.read(), "hello too");

	// Only the peer that sent nothing is closed; the others stay however long they are idle.
	EXPECT_TRUE(Silent.read_until_failure());
	// Twice the timeout, so a timer still running for the two that spoke would have closed them by
	// now.
	std::this_thread::sleep_for(600ms);
	First.send_text("later");
	EXPECT_EQ(Second.read(), "later");
	EXPECT_EQ(Server.peer_count("/quiet"), 2u);
	const std::string Logged = testing::internal::GetCapturedStderr();
	EXPECT_NE(Logged.find("kor_crdt - Relay peer disconnected: nothing arrived within 300 ms of its upgrade"), std::string::npos) << Logged;
}

TEST(RelayLimits, TheLastConnectionsAreKeptForThePagesOrigin)
{
	// Four places less two reserved leave two for clients without the page's origin. The third
	// such client gets 503 although two places are free, and the page still gets one of them.
	RelayServer Server(limits_with([](RelayLimits& Limits)
		{
			Limits.MaxConnections = 4;
			Limits.ReservedConnections = 2;
		}));
	Server.allow_origin("http://page.test");
	ASSERT_TRUE(Server.start(0).has_value());
	testing::internal::CaptureStderr();
	WsTestClient First(Server.port(), "/a");
	WsTestClient Second(Server.port(), "/a");
	EXPECT_EQ(upgrade_status(Server.port(), "/a"), 503u);
	EXPECT_EQ(upgrade_status(Server.port(), "/a", "http://page.test"), 101u);
	const std::string Logged = testing::internal::GetCapturedStderr();
	EXPECT_NE(Logged.find("kor_crdt - Refusing connections of other programs with 503: 2 are open"), std::string::npos) << Logged;
}
}
