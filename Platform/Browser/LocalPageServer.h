// FLocalPageServer: serves the files of one folder over HTTP on 127.0.0.1, at a port the system
// picks, to the program's own browser: the page the application ships, or a test's page. Only GET
// of a regular file inside the folder is answered ("/" is its index.html); anything else is 404.
// One request per connection, on the server's own thread.
#pragma once

#include <filesystem>
#include <string>
#include <thread>

class FLocalPageServer
{
public:
	explicit FLocalPageServer(std::filesystem::path InRoot);
	~FLocalPageServer();
	FLocalPageServer(const FLocalPageServer&) = delete;
	FLocalPageServer& operator=(const FLocalPageServer&) = delete;

	bool IsListening() const { return Port != 0; }
	int GetPort() const { return Port; }
	// "http://127.0.0.1:<port>".
	std::string GetOrigin() const;
	// The origin, "/" and Path.
	std::string Url(const std::string& Path) const;

private:
	void Serve();
	void Answer(int Client, const std::string& Request) const;
	// The file a request target names, empty when it names none inside the folder.
	std::filesystem::path Resolve(const std::string& Target) const;

	std::filesystem::path Root;
	int ListenFd = -1;
	int StopFd = -1;
	int Port = 0;
	std::thread Server;
};
