// The headless application's CPU time (every thread: the loop, the relay, the workers) per second
// of running, while the user is idle and power saving paces the loop at its low rate, and while the
// user is active at the full rate; side by side with their ratio.
#include "Programs/Brackenfold/ApplicationLoop.h"
#include "Programs/Brackenfold/ApplicationModules.h"

#include "Platform/Framework/Modules/ModuleManager.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/BFGameViewportClient.h"
#include "Source/Brackenfold/Utils/BFInitializedSingleton.h"
#include "Source/Brackenfold/Utils/BFUserActivityTracker.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <memory>

namespace
{
double ProcessCpuSeconds()
{
	timespec Now{};
	clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &Now);
	return static_cast<double>(Now.tv_sec) + static_cast<double>(Now.tv_nsec) * 1e-9;
}

// Runs frames for the given wall time; the CPU seconds spent per wall second.
double CpuPerSecond(FEngineLoop& Loop, double WallSeconds, FBFUserActivityTracker* ActiveUser)
{
	const auto End = std::chrono::steady_clock::now() + std::chrono::duration<double>(WallSeconds);
	const double CpuStart = ProcessCpuSeconds();
	const auto WallStart = std::chrono::steady_clock::now();
	while (std::chrono::steady_clock::now() < End)
	{
		if (ActiveUser != nullptr)
		{
			ActiveUser->MarkActivity();
		}
		Loop.Tick();
	}
	const double Wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - WallStart).count();
	return (ProcessCpuSeconds() - CpuStart) / Wall;
}

void BM_ApplicationCpuIdleAndActive(benchmark::State& State)
{
	FModuleManager& Modules = FModuleManager::Get();
	Modules.RegisterStaticModules(GetApplicationModules());
	Modules.StartupModulesAtLaunch();
	{
		FEngineLoop Loop;
		if (!StartApplication(Loop, MakeApplicationLoopSettings()))
		{
			State.SkipWithError("the application did not start");
			return;
		}
		// The page has loaded: interaction is no longer suspended.
		FindApplicationController(Loop)->bIsInSuspense = false;
		const std::shared_ptr<FBFUserActivityTracker> Tracker = BFInitializedSingleton<FBFUserActivityTracker>::Pin();
		const auto* Viewport = Cast<UBFGameViewportClient>(Loop.GetViewportClient());
		double Idle = 0.0;
		double Active = 0.0;
		for (auto _ : State)
		{
			(void)CpuPerSecond(Loop, 1.0, Tracker.get());
			Active = CpuPerSecond(Loop, 2.0, Tracker.get());
			(void)CpuPerSecond(Loop, 1.5, nullptr);
			if (!Viewport->IsPowerSaving())
			{
				State.SkipWithError("power saving did not start");
				break;
			}
			Idle = CpuPerSecond(Loop, 2.0, nullptr);
		}
		State.counters["IdleCpuPerSecond"] = Idle;
		State.counters["ActiveCpuPerSecond"] = Active;
		State.counters["ActiveOverIdle"] = Idle > 0.0 ? Active / Idle : 0.0;
		Loop.Exit();
	}
	Modules.UnloadModulesAtShutdown();
}

BENCHMARK(BM_ApplicationCpuIdleAndActive)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
}

BENCHMARK_MAIN();
