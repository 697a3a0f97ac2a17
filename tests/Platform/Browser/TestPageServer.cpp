#include "TestPageServer.h"

#include <arpa/inet.h>
#include <fstream>
#include <netinet/in.h>
#include <poll.h>
#include <sstream>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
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
		return "application/octet-stream";
	}

	void SendAll(int Client, const std::string& Text)
	{
		size_t Sent = 0;
		while (Sent < Text.size())
		{
			const ssize_t Count = send(Client, Text.data() + Sent, Text.size() - Sent, MSG_NOSIGNAL);
			if (Count <= 0)
			{
				return;
			}
			Sent += static_cast<size_t>(Count);
		}
	}
} // namespace

FTestPageServer::FTestPageServer(std::filesystem::path InRoot)
	: Root(std::move(InRoot))
{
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
	Port = ntohs(Address.sin_port);
	StopFd = eventfd(0, EFD_CLOEXEC);
	Server = std::thread([this] { Serve(); });
}

FTestPageServer::~FTestPageServer()
{
	if (Server.joinable())
	{
		const uint64_t One = 1;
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

std::string FTestPageServer::Url(const std::string& Path) const { return "http://127.0.0.1:" + std::to_string(Port) + "/" + Path; }

void FTestPageServer::Serve()
{
	for (;;)
	{
		pollfd Fds[2] = {{ListenFd, POLLIN, 0}, {StopFd, POLLIN, 0}};
		if (poll(Fds, 2, -1) < 0 || Fds[1].revents != 0)
		{
			return;
		}
		const int Client = accept4(ListenFd, nullptr, nullptr, SOCK_CLOEXEC);
		if (Client >= 0)
		{
			Answer(Client);
			close(Client);
		}
	}
}

void FTestPageServer::Answer(int Client) const
{
	std::string Request;
	char Buffer[4096];
	while (Request.find("\r\n\r\n") == std::string::npos && Request.size() < 65536)
	{
		const ssize_t Count = recv(Client, Buffer, sizeof(Buffer), 0);
		if (Count <= 0)
		{
			return;
		}
		Request.append(Buffer, static_cast<size_t>(Count));
	}
	std::istringstream Line(Request.substr(0, Request.find("\r\n")));
	std::string Method;
	std::string Target;
	Line >> Method >> Target;
	Target = Target.substr(0, Target.find('?'));
	const std::filesystem::path Relative = std::filesystem::path(Target).relative_path().lexically_normal();

	std::string Body;
	std::string Status = "404 Not Found";
	const bool bInsideRoot = !Relative.empty() && *Relative.begin() != "..";
	std::ifstream File(Root / Relative, std::ios::binary);
	if (Method == "GET" && bInsideRoot && File)
	{
		Status = "200 OK";
		Body.assign(std::istreambuf_iterator<char>(File), std::istreambuf_iterator<char>());
	}
	SendAll(Client,
		"HTTP/1.1 " + Status + "\r\nContent-Type: " + ContentType(Relative) + "\r\nContent-Length: " + std::to_string(Body.size())
			+ "\r\nConnection: close\r\n\r\n" + Body);
}
