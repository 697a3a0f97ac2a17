// The monotonic high-resolution clock: seconds for durations, and a cycle counter (one cycle is one
// nanosecond) for stamps and fine timing. Neither follows changes of the wall clock.
#pragma once

#include "Platform/Core/CoreTypes.h"

#include <chrono>

struct FPlatformTime
{
	static uint64 Cycles64()
	{
		return static_cast<uint64>(
			std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count());
	}

	// The low 32 bits of Cycles64: it wraps every 2^32 ns (about 4.3 s), so only short spans measured
	// with it are meaningful.
	static uint32 Cycles() { return static_cast<uint32>(Cycles64()); }

	static constexpr double GetSecondsPerCycle() { return 1e-9; }
	static constexpr double GetSecondsPerCycle64() { return 1e-9; }

	static double Seconds() { return static_cast<double>(Cycles64()) * GetSecondsPerCycle64(); }

	static double ToMilliseconds64(uint64 Cycles) { return static_cast<double>(Cycles) * GetSecondsPerCycle64() * 1000.0; }
	static double ToSeconds64(uint64 Cycles) { return static_cast<double>(Cycles) * GetSecondsPerCycle64(); }
};
