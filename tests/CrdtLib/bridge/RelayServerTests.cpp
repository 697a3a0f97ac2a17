/*
 * Starts, stops and restarts the relay server on loopback ports and checks what callers and
 * clients see. Failures of start come back as error values, so the tests read the result before
 * they use the port in it. Websocket clients then show that a started server really relays. The
 * last test reaches past the server's interface to its listening socket and breaks it, to see the
 * server recover without being restarted.
 */
#include "CrdtLib/bridge/RelayServer.h"

#include "tests/CrdtLib/bridge/WsTestClient.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

namespace
{
using kor_crdt::RelayServer;
using Clock = std::chrono::steady_clock;

TEST(RelayServer, PortZeroListensOnAChosenPortAndPrintsIt)
{
	RelayServer Server;
	// Only the start is captured, and the whole output is compared, so any further line printed
	// there would fail the test.
	testing::internal::CaptureStdout();
	const auto Started = Server.start(0);
	const std::string Printed = testing::internal::GetCapturedStdout();
	ASSERT_TRUE(Started.has_value()) << Started.error().Text;
	ASSERT_NE(Started.value(), 0);
	const std::string Url = "ws://127.0.0.1:" + std::to_string(Started.value());
	EXPECT_EQ(Server.url(), Url);
	EXPECT_EQ(Printed, "kor_crdt - Websocket server is listening at: " + Url + "\n");

	WsTestClient First(Started.value(), "/a");
	WsTestClient Second(Started.value(), "/a");
	First.send_text("hello");
	EXPECT_EQ(Second.read(), "hello");
}

TEST(RelayServer, StartFailuresAreReportedNotFatal)
{
	RelayServer Server;
	const auto Started = Server.start(0);
	ASSERT_TRUE(Started.has_value());

	RelayServer Taken;
	const auto OnTakenPort = Taken.start(Started.value());
	ASSERT_FALSE(OnTakenPort.has_value());
	EXPECT_TRUE(OnTakenPort.error().Text.starts_with("Failed to bind: ")) << OnTakenPort.error().Text;
	EXPECT_FALSE(Taken.is_running());

	RelayServer OutOfRange;
	// 70000 does not fit a port number and would become 4464 if cut to 16 bits. It has to fail
	// rather than listen there.
	const auto TooHigh = OutOfRange.start(70000);
	ASSERT_FALSE(TooHigh.has_value());
	EXPECT_TRUE(TooHigh.error().Text.starts_with("Failed to bind: ")) << TooHigh.error().Text;

	// A second start on a running server is refused and must leave the first one serving.
	const auto Again = Server.start(0);
	EXPECT_FALSE(Again.has_value());
	EXPECT_TRUE(Server.is_running());
}

TEST(RelayServer, StopEndsConnectionsPromptlyAndFreesThePort)
{
	RelayServer Server;
	const auto Started = Server.start(0);
	ASSERT_TRUE(Started.has_value());
	WsTestClient Client(Started.value(), "/a");

	const auto Begin = Clock::now();
	Server.stop();
	// Generous bound; the 100 ms target is measured by the bridge benchmark.
	EXPECT_LT(Clock::now() - Begin, std::chrono::seconds(2));
	EXPECT_FALSE(Server.is_running());
	EXPECT_TRUE(Client.read_until_failure());

	// The same object starts again on the port where a connection has just been ended, so neither
	// the old listener nor that connection may keep it taken.
	const auto Restarted = Server.start(Started.value());
	ASSERT_TRUE(Restarted.has_value()) << Restarted.error().Text;
	EXPECT_EQ(Restarted.value(), Started.value());
}

// The descriptor of the socket that listens on `Port` in this process.
int listening_fd(std::uint16_t Port)
{
	for (const auto& Entry : std::filesystem::directory_iterator("/proc/self/fd"))
	{
		const int Fd = std::stoi(Entry.path().filename().string());
		int bListening = 0;
		socklen_t Length = sizeof(bListening);
		sockaddr_in Address{};
		socklen_t AddressLength = sizeof(Address);
		// Descriptors that are not sockets fail the first call and are skipped. The address is
		// read as IPv4 only after its family is checked, and its port is in network byte order.
		// Without a match the result is -1.
		if (getsockopt(Fd, SOL_SOCKET, SO_ACCEPTCONN, &bListening, &Length) == 0 && bListening
			&& getsockname(Fd, reinterpret_cast<sockaddr*>(&Address), &AddressLength) == 0 && Address.sin_family == AF_INET
			&& ntohs(Address.sin_port) == Port)
		{
			return Fd;
		}
	}
	return -1;
}

// Shutting a listening socket down makes every accept on it fail until it listens again;
// the server must keep trying and take connections once the socket listens again.
TEST(RelayServer, FailedAcceptIsRetried)
{
	std::uint16_t Port = 0;
	{
		// Lets the system pick a free port; the end of the scope releases it, so the server below
		// can bind it by number.
		RelayServer Probe;
		const auto Chosen = Probe.start(0);
		ASSERT_TRUE(Chosen.has_value());
		Port = Chosen.value();
	}
	// A fixed port keeps its binding through the shut-down below.
	RelayServer Server;
	const auto Started = Server.start(Port);
	ASSERT_TRUE(Started.has_value()) << Started.error().Text;
	const int Fd = listening_fd(Port);
	ASSERT_GE(Fd, 0);

	testing::internal::CaptureStderr();
	ASSERT_EQ(shutdown(Fd, SHUT_RD), 0);
	// Long enough for several failed accepts with pauses between them.
	std::this_thread::sleep_for(std::chrono::milliseconds(300));
	// Revives the socket through its descriptor, without telling the server, so connections work
	// again only if it kept accepting.
	ASSERT_EQ(listen(Fd, SOMAXCONN), 0);
	const std::string Logged = testing::internal::GetCapturedStderr();
	EXPECT_NE(Logged.find("kor_crdt - Accepting a connection failed, retrying: "), std::string::npos) << Logged;

	WsTestClient First(Port, "/retry");
	WsTestClient Second(Port, "/retry");
	Second.send_text("after the retry");
	EXPECT_EQ(First.read(), "after the retry");
}
}
