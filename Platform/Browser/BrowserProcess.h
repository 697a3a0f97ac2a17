// The headless browser child and its DevTools pipe: commands go to the child's fd 3 and its
// answers and events come back on fd 4, each message ended by a NUL byte. A reader thread hands
// every message to a callback; the owner decides on which thread it is handled.
#pragma once

#include "Platform/Core/CoreTypes.h"

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class FBrowserProcess
{
public:
	// Runs on the reader thread, once per message, in arrival order.
	using FMessageFunction = std::function<void(std::string Message)>;
	// Runs on the reader thread once, when the child closes its end of the pipe.
	using FClosedFunction = std::function<void()>;

	FBrowserProcess() = default;
	~FBrowserProcess();
	FBrowserProcess(const FBrowserProcess&) = delete;
	FBrowserProcess& operator=(const FBrowserProcess&) = delete;

	// Starts Executable (looked up on PATH) with Arguments and the pipe on fds 3 and 4. When this
	// process runs as root the child runs as the unprivileged "nobody", since the browser keeps its
	// sandbox on and refuses to start as root with it; WritableDir then becomes that account's.
	// False with OutError when it cannot start.
	bool Start(const std::string& Executable, const std::vector<std::string>& Arguments, const std::filesystem::path& WritableDir,
		FMessageFunction OnMessage, FClosedFunction OnClosed, std::string& OutError);

	bool IsRunning() const { return ChildPid > 0; }
	// The child's process id while it runs, else -1.
	int32 GetChildPid() const { return ChildPid; }
	// The account the child runs as, or -1 when it runs as this process's own user.
	int32 GetChildUid() const { return ChildUid; }

	// Sends one message; false once the pipe is closed.
	bool Write(const std::string& Message);

	// Messages read so far; with WaitForMessage a caller waits for the reader without polling.
	uint64 GetMessageCount() const;
	// Waits until more than SeenCount messages were read, the pipe closed or the deadline passed;
	// true when a message arrived or the pipe closed.
	bool WaitForMessage(uint64 SeenCount, std::chrono::steady_clock::time_point Deadline) const;

	// Waits up to Grace for the child to leave by itself, then kills it (and what it started) and
	// reaps it. Stops the reader. Safe to call more than once.
	void Stop(std::chrono::milliseconds Grace);

private:
	void ReadLoop();
	bool WaitForExit(std::chrono::milliseconds Grace);

	int32 ChildPid = -1;
	int32 ChildUid = -1;
	int32 CommandFd = -1;
	int32 ReplyFd = -1;
	int32 StopFd = -1;
	std::thread Reader;
	FMessageFunction OnMessage;
	FClosedFunction OnClosed;

	mutable std::mutex Lock;
	mutable std::condition_variable Arrived;
	uint64 MessageCount = 0;
	bool bClosed = false;
};
