/*
 * Tests the task that carries messages between a websocket and two bounded channels. Each test
 * spawns it on the relay's runtime, hands it the outgoing receiver and the incoming sender, and
 * keeps the opposite ends as the document side would. Most watch the end of the transport through
 * those ends: the incoming channel reports closed, and sends on the outgoing one are refused.
 * Tests that need a silent, refusing or closely watched server use a plain loopback listener
 * instead of the relay. The last tests cover the sink that feeds the channel and the URL parser.
 */
#include "CrdtLib/bridge/DocTransport.h"
#include "CrdtLib/bridge/OutgoingSink.h"
#include "CrdtLib/bridge/RelayServer.h"

#include "tests/CrdtLib/bridge/WsTestClient.h"

#include <gtest/gtest.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/streambuf.hpp>
#include <boost/asio/write.hpp>

#include <chrono>
#include <functional>
#include <thread>

namespace
{
using namespace kor_crdt;
using namespace std::chrono_literals;

// Returns false only when the condition still fails after the limit. The transport works on other
// threads, so tests poll for its effects instead of expecting them at once.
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

// A transport on a relay path, with both channel ends the document side would hold.
struct TransportFixture
{
	explicit TransportFixture(RelayServer& Server, const std::string& Path, CancellationToken InToken = {})
		: Token(std::move(InToken))
		, Out(make_bounded_channel<ByteMessage>())
		, In(make_bounded_channel<ByteMessage>())
	{
		// The transport gets one end of each channel; Out.Sender and In.Receiver stay usable here,
		// while the two moved ends must not be used again.
		DocTransport::spawn(Server.runtime().context(), Server.url() + Path, Token, std::move(Out.Receiver), std::move(In.Sender));
	}

	// Waits for one message. The result is empty if none comes within the limit, also when the
	// channel is already closed, since a closed channel gives no value either.
	std::optional<ByteMessage> next_incoming()
	{
		std::optional<ByteMessage> Message;
		wait_until([&]
			{
				auto Received = In.Receiver.try_recv();
				Message = std::move(Received.Value);
				return Message.has_value();
			});
		return Message;
	}

	CancellationToken Token;
	BoundedChannel<ByteMessage> Out;
	BoundedChannel<ByteMessage> In;
};

class DocTransportTest : public testing::Test
{
protected:
	// A failed assertion here makes GoogleTest skip the test body, so no test runs against a relay
	// that did not start.
	void SetUp() override { ASSERT_TRUE(Server.start(0).has_value()); }

	RelayServer Server;
};

TEST_F(DocTransportTest, CarriesBinaryMessagesBothWaysAndReportsOthers)
{
	WsTestClient Peer(Server.port(), "/doc");
	TransportFixture Transport(Server, "/doc");
	ASSERT_EQ(Transport.Out.Sender.try_send({1, 2, 3}), TrySendResult::Sent);
	// Starts as true so that the check below proves that the read set it to false.
	bool bText = true;
	EXPECT_EQ(Peer.read_bytes(&bText), (ByteMessage{1, 2, 3}));
	EXPECT_FALSE(bText);

	testing::internal::CaptureStdout();
	// The text goes first: once the binary message has come through, the text has been dealt with,
	// and its report can be read without a further wait.
	Peer.send_text("hello");
	Peer.send_binary({9, 8});
	EXPECT_EQ(Transport.next_incoming(), (ByteMessage{9, 8}));
	const std::string Printed = testing::internal::GetCapturedStdout();
	EXPECT_EQ(Printed, "kor_crdt - Received non-binary message Text(\"hello\")\n");
	EXPECT_EQ(Transport.In.Receiver.try_recv().Status, TryRecvStatus::Empty);
}

TEST_F(DocTransportTest, CancellingEndsBothLoopsAndClosesTheSocket)
{
	// The transport's own socket is watched by a websocket server of the test's, not the relay.
	boost::asio::io_context Context;
	// Port 0 lets the system pick a free port, which the URL then takes from local_endpoint().
	boost::asio::ip::tcp::acceptor Listener(Context, {boost::asio::ip::address_v4::loopback(), 0});
	auto Out = make_bounded_channel<ByteMessage>();
	auto In = make_bounded_channel<ByteMessage>();
	CancellationToken Token;
	DocTransport::spawn(Server.runtime().context(), "ws://127.0.0.1:" + std::to_string(Listener.local_endpoint().port()) + "/x", Token,
		std::move(Out.Receiver), std::move(In.Sender));
	// Blocks until the transport connects; the transport can do so meanwhile because it runs on
	// the server's runtime, not on this test's context.
	boost::beast::websocket::stream<boost::asio::ip::tcp::socket> Peer(Listener.accept());
	Peer.accept();
	ASSERT_EQ(Out.Sender.try_send({1}), TrySendResult::Sent);
	boost::beast::flat_buffer Buffer;
	// A full round before the cancel, so that the transport is known to be past its handshake and
	// running its loops.
	Peer.read(Buffer);
	EXPECT_EQ(Buffer.size(), 1u);

	Token.cancel();
	boost::beast::error_code Failure;
	// Blocks until the transport's side of the socket goes away.
	Peer.read(Buffer, Failure);
	// The socket closes without a close message from the transport.
	EXPECT_NE(Failure, boost::beast::websocket::error::closed);
	EXPECT_TRUE(Failure);
	// The sending loop ends a little later than the cancel, so earlier attempts may still return
	// Sent; polling goes on until its receiver is gone.
	EXPECT_TRUE(wait_until([&] { return Out.Sender.try_send({2}) == TrySendResult::Closed; }));
	EXPECT_TRUE(wait_until([&] { return In.Receiver.try_recv().Status == TryRecvStatus::Closed; }));
}

TEST_F(DocTransportTest, ACancelledTokenNeverOpensASocket)
{
	boost::asio::io_context Context;
	boost::asio::ip::tcp::acceptor Listener(Context, {boost::asio::ip::address_v4::loopback(), 0});
	// Without this the accept at the end would wait forever in the good case, where no connection
	// comes.
	Listener.non_blocking(true);
	CancellationToken Token;
	Token.cancel();
	auto Out = make_bounded_channel<ByteMessage>();
	auto In = make_bounded_channel<ByteMessage>();
	DocTransport::spawn(Server.runtime().context(), "ws://127.0.0.1:" + std::to_string(Listener.local_endpoint().port()) + "/x", Token,
		std::move(Out.Receiver), std::move(In.Sender));
	EXPECT_TRUE(wait_until([&] { return In.Receiver.try_recv().Status == TryRecvStatus::Closed; }));
	// Leaves time for a late connection to reach the listener; checking at once could miss it.
	std::this_thread::sleep_for(50ms);
	boost::asio::ip::tcp::socket Accepted(Context);
	boost::system::error_code Failure;
	Listener.accept(Accepted, Failure);
	// would_block says that the queue of pending connections is empty.
	EXPECT_EQ(Failure, boost::asio::error::would_block);
}

TEST_F(DocTransportTest, AFailedConnectClosesBothChannels)
{
	struct Case
	{
		const char* Name;
		std::string Url;
	};
	boost::asio::io_context Context;
	boost::asio::ip::tcp::acceptor Listener(Context, {boost::asio::ip::address_v4::loopback(), 0});
	const std::string Nobody = "ws://127.0.0.1:" + std::to_string(Listener.local_endpoint().port()) + "/x";
	// The port was free a moment ago and nobody listens on it now, so the connect is refused.
	Listener.close();
	const Case Cases[] = {
		{"nobody listens", Nobody},
		{"other scheme", "wss://127.0.0.1:1/x"},
		{"malformed", "not a url"},
	};
	for (const Case& Each : Cases)
	{
		auto Out = make_bounded_channel<ByteMessage>();
		auto In = make_bounded_channel<ByteMessage>();
		// Built from a copy of the sender, to see the failed connect from the document's side.
		OutgoingSink Sink(Out.Sender);
		testing::internal::CaptureStderr();
		DocTransport::spawn(Server.runtime().context(), Each.Url, {}, std::move(Out.Receiver), std::move(In.Sender));
		EXPECT_TRUE(wait_until([&] { return In.Receiver.try_recv().Status == TryRecvStatus::Closed; })) << Each.Name;
		// Read only after the incoming channel has closed; the check relies on the failure being
		// reported before that.
		const std::string Reported = testing::internal::GetCapturedStderr();
		EXPECT_TRUE(Reported.starts_with("Failed to connect: ")) << Each.Name << ": " << Reported;

		testing::internal::CaptureStdout();
		// With the transport gone, a send is refused and the message dropped, with a line on
		// stdout; the failed connect itself goes to stderr.
		EXPECT_EQ(Sink(ByteMessage{1}), TrySendResult::Closed) << Each.Name;
		EXPECT_EQ(testing::internal::GetCapturedStdout(), "kor_crdt - Error sending message: Closed(..)\n") << Each.Name;
	}
}

TEST_F(DocTransportTest, AnUpgradeWithoutAnswerFailsAfterTheHandshakeTimeout)
{
	EXPECT_EQ(DocTransport::DefaultHandshakeTimeout, 10s);
	// A server that takes the connection and never answers.
	boost::asio::io_context Context;
	boost::asio::ip::tcp::acceptor Listener(Context, {boost::asio::ip::address_v4::loopback(), 0});
	const std::string Silent = "ws://127.0.0.1:" + std::to_string(Listener.local_endpoint().port()) + "/x";
	auto Out = make_bounded_channel<ByteMessage>();
	auto In = make_bounded_channel<ByteMessage>();
	testing::internal::CaptureStderr();
	// 300 ms replaces the default of 10 s, which would use up the whole limit of wait_until.
	DocTransport::spawn(Server.runtime().context(), Silent, {}, std::move(Out.Receiver), std::move(In.Sender), 300ms);
	// The accepted socket must stay open until the end; closing it would fail the connect for
	// another reason than the timeout.
	boost::asio::ip::tcp::socket Accepted = Listener.accept();
	EXPECT_TRUE(wait_until([&] { return In.Receiver.try_recv().Status == TryRecvStatus::Closed; }));
	EXPECT_EQ(testing::internal::GetCapturedStderr(), "Failed to connect: no answer to the upgrade within 300 ms\n");
}

TEST_F(DocTransportTest, AnAnswerAnnouncingALargeBodyFailsTheConnect)
{
	// A server that answers the upgrade with a refusal announcing a body of 4 MB it never sends.
	boost::asio::io_context Context;
	boost::asio::ip::tcp::acceptor Listener(Context, {boost::asio::ip::address_v4::loopback(), 0});
	const std::string Url = "ws://127.0.0.1:" + std::to_string(Listener.local_endpoint().port()) + "/x";
	auto Out = make_bounded_channel<ByteMessage>();
	auto In = make_bounded_channel<ByteMessage>();
	testing::internal::CaptureStderr();
	DocTransport::spawn(Server.runtime().context(), Url, {}, std::move(Out.Receiver), std::move(In.Sender));
	boost::asio::ip::tcp::socket Accepted = Listener.accept();
	boost::asio::streambuf Request;
	// The blank line ends the request header, so the answer is sent only after the whole upgrade
	// request has arrived.
	boost::asio::read_until(Accepted, Request, "\r\n\r\n");
	boost::asio::write(Accepted, boost::asio::buffer(std::string("HTTP/1.1 403 Forbidden\r\nContent-Length: 4000000\r\n\r\n")));
	// The connect ends on the announced length alone; waiting for the body would last until the
	// handshake timeout.
	EXPECT_TRUE(wait_until([&] { return In.Receiver.try_recv().Status == TryRecvStatus::Closed; }));
	EXPECT_EQ(testing::internal::GetCapturedStderr(), "Failed to connect: body limit exceeded\n");
}

TEST_F(DocTransportTest, AFullIncomingChannelStopsReadingWithoutLoss)
{
	WsTestClient Peer(Server.port(), "/doc");
	TransportFixture Transport(Server, "/doc");
	// The transport is in the room once its first message has crossed.
	ASSERT_EQ(Transport.Out.Sender.try_send({0}), TrySendResult::Sent);
	ASSERT_EQ(Peer.read_bytes(), ByteMessage{0});

	// More than the channel's 1024 places, so 76 messages have to wait outside it.
	constexpr int Count = 1100;
	for (int Index = 0; Index < Count; ++Index)
	{
		// Low byte first, so the numbers stay distinct beyond 255: 300 is sent as {44, 1}.
		Peer.send_binary({static_cast<std::uint8_t>(Index), static_cast<std::uint8_t>(Index >> 8)});
	}
	ASSERT_TRUE(wait_until([&] { return Transport.In.Receiver.size() == ChannelCapacity; }));
	// A pause in which a reader that ignores the limit would push the size past the capacity.
	std::this_thread::sleep_for(50ms);
	EXPECT_EQ(Transport.In.Receiver.size(), ChannelCapacity);
	for (int Index = 0; Index < Count; ++Index)
	{
		// Each message taken frees a place, and the transport resumes reading; the 76 held-back
		// messages must follow in order.
		const std::optional<ByteMessage> Message = Transport.next_incoming();
		ASSERT_TRUE(Message) << Index;
		ASSERT_EQ(*Message, (ByteMessage{static_cast<std::uint8_t>(Index), static_cast<std::uint8_t>(Index >> 8)})) << Index;
	}
}

TEST(OutgoingSink, DropsWhatDoesNotFit)
{
	auto Out = make_bounded_channel<ByteMessage>();
	OutgoingSink Sink(Out.Sender);
	for (std::size_t Index = 0; Index < ChannelCapacity; ++Index)
	{
		ASSERT_EQ(Sink(ByteMessage{1}), TrySendResult::Sent);
	}
	testing::internal::CaptureStdout();
	// The channel is full, so this message is dropped and reported instead of blocking the caller;
	// the size below stays at the capacity.
	EXPECT_EQ(Sink(ByteMessage{2}), TrySendResult::Full);
	EXPECT_EQ(testing::internal::GetCapturedStdout(), "kor_crdt - Error sending message: Full(..)\n");
	EXPECT_EQ(Out.Receiver.size(), ChannelCapacity);
}

TEST(WsUrl, Parsing)
{
	struct Case
	{
		const char* Url;
		bool bOk;
		const char* Host;
		const char* Port;
		const char* Target;
	};
	const Case Cases[] = {
		{"ws://127.0.0.1:5000/a/primary", true, "127.0.0.1", "5000", "/a/primary"},
		{"ws://localhost", true, "localhost", "80", "/"},
		{"ws://h:1?x=1", true, "h", "1", "/?x=1"},
		{"WS://h:1/a#frag", true, "h", "1", "/a"},
		{"ws://[::1]:9/p", true, "::1", "9", "/p"},
		{"wss://h/a", false, "", "", ""},
		{"http://h/a", false, "", "", ""},
		{"ws://h:99999/a", false, "", "", ""},
		{"ws://:5/a", false, "", "", ""},
		{"h:5/a", false, "", "", ""},
	};
	for (const Case& Each : Cases)
	{
		const Result<WsUrl> Parsed = parse_ws_url(Each.Url);
		// Stops the test on a mismatch, so value() below is not called on a failed parse.
		ASSERT_EQ(Parsed.has_value(), Each.bOk) << Each.Url;
		if (Each.bOk)
		{
			EXPECT_EQ(Parsed.value().Host, Each.Host) << Each.Url;
			EXPECT_EQ(Parsed.value().Port, Each.Port) << Each.Url;
			EXPECT_EQ(Parsed.value().Target, Each.Target) << Each.Url;
		}
	}
}
}
