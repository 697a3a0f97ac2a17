/*
 * Binds a loopback socket and runs one thread that polls a stop event, the listening socket and
 * the connected clients. Bytes gather per client until a blank line ends the header; Answer then
 * reads the first line, Resolve maps its target to a file under Root, and SendAll writes the reply
 * before the connection is closed. Port is set only once every setup step has worked, so a nonzero
 * Port also means that the thread was started. The destructor wakes the thread, joins it and only
 * then closes the descriptors.
 */
#include "Platform/Browser/LocalPageServer.h"

#include <algorithm>
#include <arpa/inet.h>
#include <chrono>
#include <fstream>
#include <iterator>
#include <netinet/in.h>
#include <poll.h>
#include <sstream>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace
{
	// A client that sends no whole request within this time is dropped.
	constexpr int RequestTimeoutMs = 10000;
	// Bounds the wait while clients are connected, so deadlines are checked even when nobody sends
	// anything.
	constexpr int PollStepMs = 500;
	// A request that grows to this size is answered from what has arrived, blank line or not.
	constexpr size_t MaxRequestBytes = 65536;

	std::string ContentType(const std::filesystem::path& Path)
	{
		const std::string Extension = Path.extension().string();
		if (Extension == ".html")
		{
			return "text/html; charset=utf-8";
		}
		if (Extension == ".js")
		{
			return "text/javascript; charset=utf-8";
		}
		if (Extension == ".css")
		{
			return "text/css; charset=utf-8";
		}
		if (Extension == ".png")
		{
			return "image/png";
		}
		return "application/octet-stream";
	}

	void SendAll(int Client, const std::string& Text)
	{
		size_t Sent = 0;
		while (Sent < Text.size())
		{
			// send may take only part of the text, so the loop goes on from Sent. MSG_NOSIGNAL
			// turns a write to a closed connection into an error instead of a SIGPIPE, which would
			// end the program.
			const ssize_t Count = send(Client, Text.data() + Sent, Text.size() - Sent, MSG_NOSIGNAL);
			if (Count <= 0)
			{
				return;
			}
			Sent += static_cast<size_t>(Count);
		}
	}

	// Compares whole path components, so "/a/bc" is not inside "/a/b" although the text starts
	// alike. The folder itself does not count as inside. Neither path may hold ".." or links, so
	// callers pass canonical ones.
	bool IsInside(const std::filesystem::path& Path, const std::filesystem::path& Folder)
	{
		const auto [FolderEnd, PathAt] = std::mismatch(Folder.begin(), Folder.end(), Path.begin(), Path.end());
		return FolderEnd == Folder.end() && PathAt != Path.end();
	}
} // namespace

FLocalPageServer::FLocalPageServer(std::filesystem::path InRoot)
{
	std::error_code Error;
	// Resolve compares canonical files with Root, so Root must be canonical too. A missing folder
	// fails here and leaves Port 0 and no thread.
	Root = std::filesystem::canonical(InRoot, Error);
	if (Error)
	{
		return;
	}
	ListenFd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
	sockaddr_in Address{};
	Address.sin_family = AF_INET;
	Address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
	Address.sin_port = 0;
	socklen_t Length = sizeof(Address);
	if (ListenFd < 0 || bind(ListenFd, reinterpret_cast<sockaddr*>(&Address), sizeof(Address)) != 0 || listen(ListenFd, 16) != 0
		|| getsockname(ListenFd, reinterpret_cast<sockaddr*>(&Address), &Length) != 0)
	{
		return;
	}
	StopFd = eventfd(0, EFD_CLOEXEC);
	if (StopFd < 0)
	{
		return;
	}
	Port = ntohs(Address.sin_port);
	Server = std::thread([this] { Serve(); });
}

FLocalPageServer::~FLocalPageServer()
{
	// The thread exists only when the whole setup succeeded, so StopFd is valid in this branch.
	if (Server.joinable())
	{
		const uint64_t One = 1;
		// An eventfd takes an 8-byte count; a nonzero one makes StopFd readable, which ends even a
		// poll without a time limit.
		[[maybe_unused]] const ssize_t Ignored = write(StopFd, &One, sizeof(One));
		Server.join();
	}
	if (ListenFd >= 0)
	{
		close(ListenFd);
	}
	if (StopFd >= 0)
	{
		close(StopFd);
	}
}

std::string FLocalPageServer::GetOrigin() const { return "http://127.0.0.1:" + std::to_string(Port); }

std::string FLocalPageServer::Url(const std::string& Path) const { return GetOrigin() + "/" + Path; }

void FLocalPageServer::Serve()
{
	// Clients are read side by side, so one that sends nothing holds up no other.
	struct FClient
	{
		int Fd = -1;
		std::string Request;
		std::chrono::steady_clock::time_point Deadline;
	};
	std::vector<FClient> Clients;
	for (;;)
	{
		// Slots 0 and 1 are fixed, so the client at Index is found at Index + 2.
		std::vector<pollfd> Fds = {{StopFd, POLLIN, 0}, {ListenFd, POLLIN, 0}};
		for (const FClient& Client : Clients)
		{
			Fds.push_back({Client.Fd, POLLIN, 0});
		}
		// Without clients there is no deadline to watch, so the wait is unlimited.
		if (poll(Fds.data(), Fds.size(), Clients.empty() ? -1 : PollStepMs) < 0 || Fds[0].revents != 0)
		{
			break;
		}
		const auto Now = std::chrono::steady_clock::now();
		// Runs backwards so that an erase moves only clients already handled. With three clients,
		// erasing index 1 shifts the old index 2, while index 0 still matches Fds[2].
		for (size_t Index = Clients.size(); Index-- > 0;)
		{
			FClient& Client = Clients[Index];
			bool bDone = Now > Client.Deadline;
			if (!bDone && Fds[Index + 2].revents != 0)
			{
				char Buffer[4096];
				const ssize_t Count = recv(Client.Fd, Buffer, sizeof(Buffer), 0);
				bDone = Count <= 0;
				if (Count > 0)
				{
					Client.Request.append(Buffer, static_cast<size_t>(Count));
				}
				// The blank line may arrive split over two reads, so the whole text gathered so
				// far is searched, not just the new bytes.
				if (Client.Request.find("\r\n\r\n") != std::string::npos || Client.Request.size() >= MaxRequestBytes)
				{
					Answer(Client.Fd, Client.Request);
					bDone = true;
				}
			}
			if (bDone)
			{
				close(Client.Fd);
				Clients.erase(Clients.begin() + static_cast<std::ptrdiff_t>(Index));
			}
		}
		// New clients join after the loop above, because they have no entry in this round's Fds.
		if (Fds[1].revents != 0)
		{
			if (const int Fd = accept4(ListenFd, nullptr, nullptr, SOCK_CLOEXEC); Fd >= 0)
			{
				Clients.push_back({Fd, {}, Now + std::chrono::milliseconds(RequestTimeoutMs)});
			}
		}
	}
	for (const FClient& Client : Clients)
	{
		close(Client.Fd);
	}
}

std::filesystem::path FLocalPageServer::Resolve(const std::string& Target) const
{
	std::string Path = Target.substr(0, Target.find_first_of("?#"));
	// Percent escapes are not decoded; a target that contains one is refused.
	if (Path.empty() || Path.front() != '/' || Path.find('%') != std::string::npos)
	{
		return {};
	}
	if (Path.back() == '/')
	{
		Path += "index.html";
	}
	// Through links too, the file must lie inside the folder.
	std::error_code Error;
	// relative_path drops the leading "/"; joining an absolute path would replace Root altogether.
	// A target such as "/../x" is resolved here and then refused by IsInside.
	const std::filesystem::path File = std::filesystem::canonical(Root / std::filesystem::path(Path).relative_path(), Error);
	if (Error || !IsInside(File, Root) || !std::filesystem::is_regular_file(File, Error))
	{
		return {};
	}
	return File;
}

void FLocalPageServer::Answer(int Client, const std::string& Request) const
{
	std::istringstream Line(Request.substr(0, Request.find("\r\n")));
	std::string Method;
	std::string Target;
	Line >> Method >> Target;

	std::string Body;
	std::string Status = "404 Not Found";
	// Other methods get an empty path and so end in the same 404 as an unknown file.
	const std::filesystem::path File = Method == "GET" ? Resolve(Target) : std::filesystem::path();
	if (std::ifstream Stream(File, std::ios::binary); !File.empty() && Stream)
	{
		Status = "200 OK";
		Body.assign(std::istreambuf_iterator<char>(Stream), std::istreambuf_iterator<char>());
	}
	SendAll(Client,
		"HTTP/1.1 " + Status + "\r\nContent-Type: " + ContentType(File) + "\r\nContent-Length: " + std::to_string(Body.size())
			+ "\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n" + Body);
}
