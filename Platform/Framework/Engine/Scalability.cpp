/*
 * Rates the machine by timing a fixed computation, and holds the current and saved quality levels
 * in memory. A benchmark only returns its levels; they take effect here once passed to
 * SetQualityLevels. The stored state is shared by the whole process, and each access to it takes
 * the one mutex.
 */
#include "Platform/Framework/Engine/Scalability.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <mutex>

namespace Scalability
{
namespace
{
// The base workload's time on the reference machine, in seconds.
constexpr double ReferenceSecondsPerUnit = 0.002;

struct FState
{
	std::mutex Mutex;
	FQualityLevels Current;
	std::optional<FSavedState> Saved;
};

FState& GetState()
{
	static FState State;
	return State;
}

// One unit of work: a fixed run of floating-point steps the compiler cannot drop.
double RunWorkUnit(double Seed)
{
	volatile double Value = Seed;
	for (int32 Step = 0; Step < 200000; ++Step)
	{
		// The value settles towards 0.75 from any start, so a long run cannot overflow.
		Value = std::sqrt(Value * Value + 1.0) - 0.5;
	}
	return Value;
}

// Lower bounds are inclusive: 60 gives level 2, 59.9 gives level 1.
int32 LevelFromIndex(float Index)
{
	if (Index >= 115.0f)
	{
		return 3;
	}
	if (Index >= 60.0f)
	{
		return 2;
	}
	return Index >= 30.0f ? 1 : 0;
}
}

void FQualityLevels::SetFromSingleQualityLevel(int32 Level)
{
	const int32 Clamped = std::clamp(Level, 0, 3);
	// The benchmark result is not touched.
	ViewDistanceQuality = ShadowQuality = PostProcessQuality = TextureQuality = EffectsQuality = Clamped;
}

FQualityLevels BenchmarkQualityLevels(uint32 WorkScale, float CPUMultiplier, float GPUMultiplier)
{
	(void)GPUMultiplier;
	const uint32 Units = std::max<uint32>(WorkScale, 1);
	const auto Start = std::chrono::steady_clock::now();
	double Sink = 1.0;
	for (uint32 Unit = 0; Unit < Units; ++Unit)
	{
		Sink = RunWorkUnit(Sink);
	}
	// The floor prevents a division by zero when the clock shows no progress.
	const double Seconds = std::max(std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count(), 1e-9);
	FQualityLevels Levels;
	// An index of 100 matches the reference: 5 units in 0.01 seconds give 100 * 0.002 * 5 / 0.01 =
	// 100, which is level 2 at a multiplier of 1.
	Levels.CPUBenchmarkResults = static_cast<float>(100.0 * ReferenceSecondsPerUnit * Units / Seconds) * CPUMultiplier;
	Levels.SetFromSingleQualityLevel(LevelFromIndex(Levels.CPUBenchmarkResults));
	return Levels;
}

void SetQualityLevels(const FQualityLevels& Levels, bool bForce)
{
	(void)bForce;
	FState& State = GetState();
	std::lock_guard Lock(State.Mutex);
	State.Current = Levels;
}

FQualityLevels GetQualityLevels()
{
	FState& State = GetState();
	std::lock_guard Lock(State.Mutex);
	return State.Current;
}

void SaveState(const std::string& IniName)
{
	FState& State = GetState();
	std::lock_guard Lock(State.Mutex);
	// Replaces any earlier saved state; the name is stored beside the levels and no file is
	// written here.
	State.Saved = FSavedState{IniName, State.Current};
}

std::optional<FSavedState> GetSavedState()
{
	FState& State = GetState();
	std::lock_guard Lock(State.Mutex);
	return State.Saved;
}
}
