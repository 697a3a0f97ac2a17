// The application executable: starts the engine loop headless and runs until asked to stop.
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace
{
std::atomic<bool> GExitRequested{false};

void RequestExit(int) { GExitRequested = true; }

// "-frames=N" ends the loop after N frames; without it the loop runs until a signal.
long FramesToRun(int Argc, char** Argv)
{
	const std::string Prefix = "-frames=";
	for (int Index = 1; Index < Argc; ++Index)
	{
		const std::string Arg = Argv[Index];
		if (Arg.rfind(Prefix, 0) == 0)
		{
			return std::strtol(Arg.c_str() + Prefix.size(), nullptr, 10);
		}
	}
	return -1;
}
}

int main(int Argc, char** Argv)
{
	std::signal(SIGINT, RequestExit);
	std::signal(SIGTERM, RequestExit);
	const long Frames = FramesToRun(Argc, Argv);

	std::printf("Brackenfold: engine loop started (headless)\n");
	std::fflush(stdout);
	long Frame = 0;
	while (!GExitRequested && (Frames < 0 || Frame < Frames))
	{
		std::this_thread::sleep_for(std::chrono::milliseconds(16));
		++Frame;
	}
	std::printf("Brackenfold: engine loop ended after %ld frames\n", Frame);
	return 0;
}
