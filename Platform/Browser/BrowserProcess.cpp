/*
 * Runs a child program behind two pipes and reads its answers on a separate thread. Start resolves
 * the program, forks and launches ReadLoop, which cuts the incoming bytes at each NUL and passes
 * the pieces to OnMessage. MessageCount and bClosed, both guarded by Lock, tie that thread to
 * callers blocked in WaitForMessage. The descriptors and the child's id have no lock, so Start,
 * Write and Stop must not overlap one another.
 */
#include "Platform/Browser/BrowserProcess.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pthread.h>
#include <pwd.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
	// Every fd the child places on 0 to 4 is first moved above them, so that placing one never
	// overwrites another.
	constexpr int32 FirstSpareFd = 10;
	constexpr int32 ChildCommandFd = 3;
	constexpr int32 ChildReplyFd = 4;

	// Done before the fork because execv does not search PATH. A name with a slash is tested as it
	// stands; an empty result means nothing executable was found.
	std::string ResolveOnPath(const std::string& Executable)
	{
		if (Executable.find('/') != std::string::npos)
		{
			return access(Executable.c_str(), X_OK) == 0 ? Executable : std::string();
		}
		const char* Path = std::getenv("PATH");
		std::string Dirs = Path ? Path : "/usr/bin:/bin";
		size_t Begin = 0;
		// The bound is inclusive so that an empty last entry still counts: for "/bin:" the second
		// pass starts at 5, the string's length, and tries the current directory.
		while (Begin <= Dirs.size())
		{
			size_t End = Dirs.find(':', Begin);
			if (End == std::string::npos)
			{
				End = Dirs.size();
			}
			std::string Dir = Dirs.substr(Begin, End - Begin);
			std::string Candidate = (Dir.empty() ? std::string(".") : Dir) + "/" + Executable;
			if (access(Candidate.c_str(), X_OK) == 0)
			{
				return Candidate;
			}
			Begin = End + 1;
		}
		return {};
	}

	void CloseFd(int32& Fd)
	{
		if (Fd >= 0)
		{
			close(Fd);
			Fd = -1;
		}
	}
} // namespace

// With no grace a child that is still running is killed. Stop also joins the reader, since
// destroying a joinable std::thread ends the process.
FBrowserProcess::~FBrowserProcess() { Stop(std::chrono::milliseconds(0)); }

bool FBrowserProcess::Start(const std::string& Executable, const std::vector<std::string>& Arguments,
	const std::filesystem::path& WritableDir, FMessageFunction InOnMessage, FClosedFunction InOnClosed, std::string& OutError)
{
	const std::string Program = ResolveOnPath(Executable);
	if (Program.empty())
	{
		OutError = Executable + " was not found";
		return false;
	}

	uid_t RunAsUid = 0;
	gid_t RunAsGid = 0;
	const bool bDropPrivileges = geteuid() == 0;
	if (bDropPrivileges)
	{
		const passwd* Nobody = getpwnam("nobody");
		if (!Nobody)
		{
			OutError = "running as root and there is no \"nobody\" account to start the browser as";
			return false;
		}
		// The ids are copied at once because getpwnam returns storage that a later lookup may
		// overwrite.
		RunAsUid = Nobody->pw_uid;
		RunAsGid = Nobody->pw_gid;
		// Only the directory itself changes owner, not what it already contains.
		if (chown(WritableDir.c_str(), RunAsUid, RunAsGid) != 0)
		{
			OutError = "cannot hand " + WritableDir.string() + " to the browser: " + std::strerror(errno);
			return false;
		}
	}

	int CommandPipe[2];
	int ReplyPipe[2];
	if (pipe2(CommandPipe, O_CLOEXEC) != 0)
	{
		OutError = std::string("pipe: ") + std::strerror(errno);
		return false;
	}
	if (pipe2(ReplyPipe, O_CLOEXEC) != 0)
	{
		OutError = std::string("pipe: ") + std::strerror(errno);
		close(CommandPipe[0]);
		close(CommandPipe[1]);
		return false;
	}
	// A descriptor already sitting on its target number would also be lost: dup2 onto itself
	// leaves close-on-exec set, and exec would then close it. A failed duplicate is negative,
	// which the child checks.
	int32 ChildRead = fcntl(CommandPipe[0], F_DUPFD_CLOEXEC, FirstSpareFd);
	int32 ChildWrite = fcntl(ReplyPipe[1], F_DUPFD_CLOEXEC, FirstSpareFd);
	close(CommandPipe[0]);
	close(ReplyPipe[1]);

	// Everything the child needs is prepared here: after fork it only makes system calls.
	std::vector<char*> Argv;
	// Argv borrows the characters of Program and Arguments, so both must stay unchanged until the
	// fork.
	Argv.push_back(const_cast<char*>(Program.c_str()));
	for (const std::string& Argument : Arguments)
	{
		Argv.push_back(const_cast<char*>(Argument.c_str()));
	}
	Argv.push_back(nullptr);
	const int32 OpenedDevNull = open("/dev/null", O_RDWR | O_CLOEXEC);
	const int32 DevNull = OpenedDevNull < 0 ? -1 : fcntl(OpenedDevNull, F_DUPFD_CLOEXEC, FirstSpareFd);
	if (OpenedDevNull >= 0)
	{
		close(OpenedDevNull);
	}

	// Where the child closes descriptors one by one when it cannot close the range at once.
	rlimit Limit{};
	const int32 OpenFdLimit = getrlimit(RLIMIT_NOFILE, &Limit) == 0 && Limit.rlim_cur != RLIM_INFINITY
		? static_cast<int32>(std::min<rlim_t>(Limit.rlim_cur, 1 << 20))
		: 1 << 16;
	const pid_t Pid = fork();
	if (Pid == 0)
	{
		// The child leads its own process group, which lets Stop signal it together with the
		// helpers it starts.
		setpgid(0, 0);
		// Copies made by dup2 do not inherit close-on-exec, so these two stay open in the new
		// program.
		if (ChildRead < 0 || ChildWrite < 0 || dup2(ChildRead, ChildCommandFd) < 0 || dup2(ChildWrite, ChildReplyFd) < 0)
		{
			_exit(127);
		}
		if (DevNull >= 0)
		{
			dup2(DevNull, STDIN_FILENO);
			dup2(DevNull, STDOUT_FILENO);
			dup2(DevNull, STDERR_FILENO);
		}
		// The order matters: once setuid has given up root, the groups can no longer be changed.
		// If a step fails the child exits rather than run with root's rights.
		if (bDropPrivileges && (setgroups(0, nullptr) != 0 || setgid(RunAsGid) != 0 || setuid(RunAsUid) != 0))
		{
			_exit(126);
		}
		// The browser and its children get the pipe and the standard streams only: no socket or
		// file of this process, whether or not it was opened close-on-exec.
		if (close_range(ChildReplyFd + 1, ~0U, 0) != 0)
		{
			for (int32 Fd = ChildReplyFd + 1; Fd < OpenFdLimit; ++Fd)
			{
				close(Fd);
			}
		}
		// execv returns only on failure. _exit then skips the exit handlers and stdio buffers
		// copied from the parent. Start has already succeeded by that point, so the parent learns
		// of it through the closed pipe.
		execv(Argv[0], Argv.data());
		_exit(127);
	}
	// Saved first, because the close calls below may overwrite errno.
	const int ForkError = errno;
	if (DevNull >= 0)
	{
		close(DevNull);
	}
	// If the parent kept its copies of the child's ends, the reader would never see end of file
	// and a write to a dead child would not fail.
	close(ChildRead);
	close(ChildWrite);
	if (Pid < 0)
	{
		close(CommandPipe[1]);
		close(ReplyPipe[0]);
		OutError = std::string("fork: ") + std::strerror(ForkError);
		return false;
	}

	ChildPid = Pid;
	ChildUid = bDropPrivileges ? static_cast<int32>(RunAsUid) : -1;
	CommandFd = CommandPipe[1];
	ReplyFd = ReplyPipe[0];
	StopFd = eventfd(0, EFD_CLOEXEC);
	// The callbacks and counters are set before the thread starts, since the reader uses them
	// without further checks.
	OnMessage = std::move(InOnMessage);
	OnClosed = std::move(InOnClosed);
	{
		std::lock_guard Guard(Lock);
		MessageCount = 0;
		bClosed = false;
	}
	Reader = std::thread([this] { ReadLoop(); });
	return true;
}

bool FBrowserProcess::Write(const std::string& Message)
{
	if (CommandFd < 0)
	{
		return false;
	}
	// The NUL marks the end of the message, so Message itself must not contain one. A write may
	// accept only part of the data, hence the loop, and it blocks while the pipe is full.
	std::string Framed = Message;
	Framed.push_back('\0');

	// A child that has gone must fail the write, not end this process with SIGPIPE: the signal is
	// held back on this thread while writing and a pending one is taken before it is let through.
	sigset_t PipeSignal;
	sigset_t Previous;
	sigemptyset(&PipeSignal);
	sigaddset(&PipeSignal, SIGPIPE);
	pthread_sigmask(SIG_BLOCK, &PipeSignal, &Previous);
	bool bWritten = true;
	size_t Written = 0;
	while (Written < Framed.size())
	{
		const ssize_t Count = write(CommandFd, Framed.data() + Written, Framed.size() - Written);
		if (Count < 0)
		{
			if (errno == EINTR)
			{
				continue;
			}
			if (errno == EPIPE)
			{
				const timespec NoWait = {0, 0};
				sigtimedwait(&PipeSignal, nullptr, &NoWait);
			}
			bWritten = false;
			break;
		}
		Written += static_cast<size_t>(Count);
	}
	pthread_sigmask(SIG_SETMASK, &Previous, nullptr);
	return bWritten;
}

uint64 FBrowserProcess::GetMessageCount() const
{
	std::lock_guard Guard(Lock);
	return MessageCount;
}

bool FBrowserProcess::WaitForMessage(uint64 SeenCount, std::chrono::steady_clock::time_point Deadline) const
{
	std::unique_lock Guard(Lock);
	// Take the count before sending the request: if it was 5 and the answer arrives before this
	// call, 6 > 5 holds and the wait ends at once. After the pipe has closed it returns without
	// waiting.
	return Arrived.wait_until(Guard, Deadline, [&] { return MessageCount > SeenCount || bClosed; });
}

void FBrowserProcess::ReadLoop()
{
	// Holds the unfinished tail between reads. If one read brings "ab", NUL, "c" and the next
	// brings "d", NUL, the messages are "ab" and "cd".
	std::string Pending;
	char Buffer[64 * 1024];
	for (;;)
	{
		pollfd Fds[2] = {{ReplyFd, POLLIN, 0}, {StopFd, POLLIN, 0}};
		if (poll(Fds, 2, -1) < 0)
		{
			if (errno == EINTR)
			{
				continue;
			}
			break;
		}
		// A stop request takes precedence over data still waiting in the pipe, which is then left
		// unread.
		if (Fds[1].revents != 0)
		{
			break;
		}
		const ssize_t Count = read(ReplyFd, Buffer, sizeof(Buffer));
		if (Count < 0 && errno == EINTR)
		{
			continue;
		}
		if (Count <= 0)
		{
			break;
		}
		Pending.append(Buffer, static_cast<size_t>(Count));
		size_t End;
		while ((End = Pending.find('\0')) != std::string::npos)
		{
			std::string Message = Pending.substr(0, End);
			Pending.erase(0, End + 1);
			// Called without the lock, so the callback may ask for the message count. Counting
			// comes afterwards: a caller that sees the new count knows the callback has returned.
			OnMessage(std::move(Message));
			std::lock_guard Guard(Lock);
			++MessageCount;
			Arrived.notify_all();
		}
	}
	// Reached on end of file, on an error and on a stop request alike. It runs before bClosed is
	// set, so a waiter released by the flag finds the callback finished.
	OnClosed();
	std::lock_guard Guard(Lock);
	bClosed = true;
	Arrived.notify_all();
}

bool FBrowserProcess::WaitForExit(std::chrono::milliseconds Grace)
{
	const int32 PidFd = static_cast<int32>(syscall(SYS_pidfd_open, ChildPid, 0));
	// A pidfd becomes readable when the process exits but does not reap it, which leaves the exit
	// status for the waitpid in Stop.
	if (PidFd >= 0)
	{
		pollfd Fd = {PidFd, POLLIN, 0};
		int Ready;
		do
		{
			Ready = poll(&Fd, 1, static_cast<int>(Grace.count()));
		} while (Ready < 0 && errno == EINTR);
		close(PidFd);
		return Ready > 0;
	}
	return waitpid(ChildPid, nullptr, WNOHANG) == ChildPid;
}

void FBrowserProcess::Stop(std::chrono::milliseconds Grace)
{
	if (ChildPid > 0)
	{
		if (!WaitForExit(Grace))
		{
			// The group may not exist yet if the child has not reached setpgid, so the child is
			// also signalled directly.
			kill(-ChildPid, SIGKILL);
			kill(ChildPid, SIGKILL);
		}
		// Retries only when interrupted. If WaitForExit has already reaped the child, waitpid
		// fails with another error and the loop ends.
		while (waitpid(ChildPid, nullptr, 0) < 0 && errno == EINTR)
		{
		}
		// Helpers the browser started may still hold the pipe; they leave with their group.
		kill(-ChildPid, SIGKILL);
		ChildPid = -1;
	}
	CloseFd(CommandFd);
	if (Reader.joinable())
	{
		const uint64 One = 1;
		// Wakes the reader's poll even when a surviving process keeps the reply pipe open. Stop
		// must not be called from a callback, because the reader cannot join itself.
		[[maybe_unused]] const ssize_t Ignored = write(StopFd, &One, sizeof(One));
		Reader.join();
	}
	// Closed only after the join, as the reader polls both descriptors until it ends.
	CloseFd(ReplyFd);
	CloseFd(StopFd);
}
