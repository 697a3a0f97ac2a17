// The page server answers GET of the files inside its folder and nothing else, whatever the path
// says.
#include "Platform/Browser/LocalPageServer.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fstream>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
	// The whole answer to one raw request.
	std::string Ask(int Port, const std::string& Request)
	{
		// Sends the bytes as they are, so that malformed requests and unresolved paths reach the
		// server, which an HTTP client might tidy up first.
		const int Socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
		sockaddr_in Address{};
		Address.sin_family = AF_INET;
		Address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
		Address.sin_port = htons(static_cast<uint16_t>(Port));
		std::string Answer;
		// A failed connection or a short send leaves the answer empty, and the callers' checks on
		// the status line then fail. MSG_NOSIGNAL turns a connection closed by the server into an
		// error instead of a signal that would end the test program.
		if (connect(Socket, reinterpret_cast<sockaddr*>(&Address), sizeof(Address)) == 0
			&& send(Socket, Request.data(), Request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(Request.size()))
		{
			char Buffer[4096];
			// Reads until the other side closes or an error occurs, so the server has to close the
			// connection after its answer; one kept open would block here.
			for (ssize_t Count; (Count = recv(Socket, Buffer, sizeof(Buffer), 0)) > 0;)
			{
				Answer.append(Buffer, static_cast<size_t>(Count));
			}
		}
		close(Socket);
		return Answer;
	}

	std::string Get(int Port, const std::string& Target) { return Ask(Port, "GET " + Target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"); }

	class LocalPageServerTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// The process id keeps test programs that run side by side apart. Leftovers under the
			// same name are removed first, because creating the link fails if it already exists.
			Base = std::filesystem::path(::testing::TempDir()) / ("page-server-" + std::to_string(getpid()));
			std::filesystem::remove_all(Base);
			std::filesystem::create_directories(Base / "site" / "sub");
			std::ofstream(Base / "site" / "index.html") << "<p>index</p>";
			std::ofstream(Base / "site" / "sub" / "app.js") << "let a = 1;";
			// Lies beside the served folder, not in it. The file really exists, so a 404 for it is
			// a refusal and not just a missing file.
			std::ofstream(Base / "secret.txt") << "secret";
			std::filesystem::create_symlink(Base / "secret.txt", Base / "site" / "link.txt");
		}
		void TearDown() override { std::filesystem::remove_all(Base); }

		std::filesystem::path Base;
	};
} // namespace

TEST_F(LocalPageServerTest, ServesTheFilesInsideItsFolderOnly)
{
	// Destroyed at the end of the test body, before TearDown removes the folder it serves.
	FLocalPageServer Server(Base / "site");
	ASSERT_TRUE(Server.IsListening());
	EXPECT_EQ(Server.GetOrigin(), "http://127.0.0.1:" + std::to_string(Server.GetPort()));
	EXPECT_EQ(Server.Url("sub/app.js"), Server.GetOrigin() + "/sub/app.js");

	// The query takes no part in finding the file, and the bare slash stands for index.html.
	const std::string Index = Get(Server.GetPort(), "/?crdt_websocket_url=ws://127.0.0.1:9");
	// Searching backwards from position 0 can match only at the start, so this checks the prefix.
	EXPECT_EQ(Index.rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << Index;
	EXPECT_NE(Index.find("Content-Type: text/html; charset=utf-8\r\n"), std::string::npos);
	// The page is 12 characters long and must be the very end of the answer.
	EXPECT_EQ(Index.substr(Index.size() - 12), "<p>index</p>");
	// A browser keeps the fragment to itself; sent anyway, it is cut off like a query.
	const std::string Script = Get(Server.GetPort(), "/sub/app.js#top");
	EXPECT_EQ(Script.rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << Script;
	EXPECT_NE(Script.find("text/javascript"), std::string::npos);

	struct FCase
	{
		const char* Request;
		const char* Why;
	};
	// The second path goes into sub, back to the site folder and then above it, so a check of its
	// first step alone would miss it. In the third, %2e is an escaped dot. The link has a harmless
	// path and is caught only by looking at where it leads.
	const FCase Refused[] = {
		{"GET /../secret.txt HTTP/1.1\r\n\r\n", "a path out of the folder"},
		{"GET /sub/../../secret.txt HTTP/1.1\r\n\r\n", "a path that leaves it on the way"},
		{"GET /%2e%2e/secret.txt HTTP/1.1\r\n\r\n", "an escaped path"},
		{"GET /link.txt HTTP/1.1\r\n\r\n", "a link to a file outside"},
		{"GET /sub HTTP/1.1\r\n\r\n", "a folder"},
		{"GET /missing.html HTTP/1.1\r\n\r\n", "a missing file"},
		{"GET http://127.0.0.1/index.html HTTP/1.1\r\n\r\n", "an absolute target"},
		{"POST /index.html HTTP/1.1\r\nContent-Length: 0\r\n\r\n", "another method"},
		{"garbage\r\n\r\n", "no request line"},
	};
	for (const FCase& Case : Refused)
	{
		const std::string Answer = Ask(Server.GetPort(), Case.Request);
		EXPECT_EQ(Answer.rfind("HTTP/1.1 404 Not Found\r\n", 0), 0u) << Case.Why << ": " << Answer;
		// Covers the file's content and also the path: an error page that repeated the requested
		// name would fail here.
		EXPECT_EQ(Answer.find("secret"), std::string::npos) << Case.Why;
	}
}

TEST_F(LocalPageServerTest, AMissingFolderServesNothing)
{
	const FLocalPageServer Server(Base / "none");
	EXPECT_FALSE(Server.IsListening());
}

TEST_F(LocalPageServerTest, AClientThatSaysNothingDoesNotHoldUpTheNext)
{
	FLocalPageServer Server(Base / "site");
	// Connects but sends no request. A server that waited for this one before taking the next
	// would leave the Get below hanging.
	const int Idle = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
	sockaddr_in Address{};
	Address.sin_family = AF_INET;
	Address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
	Address.sin_port = htons(static_cast<uint16_t>(Server.GetPort()));
	ASSERT_EQ(connect(Idle, reinterpret_cast<sockaddr*>(&Address), sizeof(Address)), 0);
	// Answered while the idle one stays open, and the server still stops at once.
	EXPECT_EQ(Get(Server.GetPort(), "/").rfind("HTTP/1.1 200 OK\r\n", 0), 0u);
	close(Idle);
}
