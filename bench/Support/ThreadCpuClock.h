#pragma once

#include <chrono>
#include <ctime>

// The CPU time of the calling thread as a std::chrono clock. On a machine that other work loads,
// it tells what a single-threaded step costs where the wall clock also counts the waits for a core.
struct ThreadCpuClock
{
	using duration = std::chrono::nanoseconds;
	using rep = duration::rep;
	using period = duration::period;
	using time_point = std::chrono::time_point<ThreadCpuClock>;
	static constexpr bool is_steady = true;

	static time_point now()
	{
		timespec Now{};
		clock_gettime(CLOCK_THREAD_CPUTIME_ID, &Now);
		return time_point(std::chrono::seconds(Now.tv_sec) + std::chrono::nanoseconds(Now.tv_nsec));
	}
};
