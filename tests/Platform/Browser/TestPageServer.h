// Serves the files of one folder over HTTP on 127.0.0.1 with a port the system picks, for tests
// that point the browser at a page of their own.
#pragma once

#include <filesystem>
#include <string>
#include <thread>

class FTestPageServer
{
public:
	explicit FTestPageServer(std::filesystem::path InRoot);
	~FTestPageServer();
	FTestPageServer(const FTestPageServer&) = delete;
	FTestPageServer& operator=(const FTestPageServer&) = delete;

	bool IsListening() const { return Port != 0; }
	// "http://127.0.0.1:<port>/" followed by Path.
	std::string Url(const std::string& Path) const;

private:
	void Serve();
	void Answer(int Client) const;

	std::filesystem::path Root;
	int ListenFd = -1;
	int StopFd = -1;
	int Port = 0;
	std::thread Server;
};
