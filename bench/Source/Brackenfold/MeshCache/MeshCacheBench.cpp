// The wall meshes of a building of 20 levels of interior polylines through the interior polyline
// cache: a full run in parallel and in sequence (milliseconds, their ratio, microseconds per mesh),
// the same keys as batches, the full run's growth at 20, 200 and 2000 polylines per level; and the
// game-thread cost of requests: one joining a queued entry (nanoseconds), and 10 000 requests over
// 1000 keys in one event context.
#include "Platform/Core/Misc/ConsoleManager.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Tasks/Async.h"
#include "Platform/Tasks/GameThread.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFMeshCaches.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"
#include "bench/Support/PerOperation.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <vector>

namespace
{
	// Shared by the benchmarks that build a whole building: with 200 polylines per level it gives
	// 4000 keys.
	constexpr int32 Levels = 20;

	// A building whose levels each have their own key plan of three-node walls side by side.
	struct FBenchBuilding
	{
		// Declared before Building because members are initialised in declaration order and
		// Building takes Project as its outer.
		UBFProjectData* Project = NewObject<UBFProjectData>();
		UBFBuildingData* Building = NewObject<UBFBuildingData>(Project);
		std::vector<FBFInteriorPolyLineCacheKey> Keys;

		FBenchBuilding(int32 NumLevels, int32 PolylinesPerLevel)
		{
			// Rooted so that garbage collection leaves the project alone for as long as the
			// benchmark holds it; the destructor takes the root away again.
			Project->AddToRoot();
			for (int32 LevelIndex = 0; LevelIndex < NumLevels; ++LevelIndex)
			{
				UBFKeyPlanData* KeyPlan = NewObject<UBFKeyPlanData>(Building);
				Building->AddKeyPlan(KeyPlan);
				UBFLevelData* Level = NewObject<UBFLevelData>(Building);
				Level->KeyPlan = KeyPlan;
				Building->AddLevel(Level);
				for (int32 PolylineIndex = 0; PolylineIndex < PolylinesPerLevel; ++PolylineIndex)
				{
					UBFPolyLineData* Polyline = NewObject<UBFPolyLineData>(KeyPlan);
					// Polyline 2 has Y = 200 and nodes (0, 200), (300, 200) and (300, 260). The
					// next one starts at Y = 300, so neighbours stay 40 apart and never touch.
					const double Y = 100.0 * PolylineIndex;
					for (const FVector2D& Point : {FVector2D(0.0, Y), FVector2D(300.0, Y), FVector2D(300.0, Y + 60.0)})
					{
						UBFNodeData* Node = NewObject<UBFNodeData>(Polyline);
						Node->SetNodeCoords(Point);
						Polyline->AddNode(Node);
					}
					KeyPlan->KeyplanItems.Add(Polyline);
					// No container: the walls' junction search is gathering, not building.
					Keys.push_back(FBFInteriorPolyLineCacheKey{Polyline, nullptr, 300.0f, 10.0f});
				}
			}
		}
		~FBenchBuilding() { Project->RemoveFromRoot(); }
	};

	// Does nothing when the variable is not registered; the parallel and sequential runs then use
	// the same mode.
	void SetParallelForInSequence(bool bOn)
	{
		if (IConsoleVariable* Variable = IConsoleManager::Get().FindConsoleVariable("bf.Debug.RunParallelForInSequence"))
		{
			Variable->Set(bOn, ECVF_SetByConsole);
		}
	}

	// Background work can post game-thread tasks, and those can start more background work, so one
	// pass is not enough. The loop ends after a round that ran no game-thread task and left none
	// pending.
	void PumpUntilIdle()
	{
		do
		{
			WaitForBackgroundTasks();
		} while (ProcessGameThreadTasks() > 0 || HasPendingGameThreadTasks());
	}

	// Requests every key in one context; its end starts the generation.
	void RequestAll(FBFInteriorPolyLineMeshCache& Cache, const std::vector<FBFInteriorPolyLineCacheKey>& Keys)
	{
		FBFEventContext Context("bench requests");
		for (const FBFInteriorPolyLineCacheKey& Key : Keys)
		{
			Cache.RequestNewMesh(Key, FBFInteriorPolyLineMeshCache::FCallback(), TBFSelectionPostProcessor<UBFLevelData>());
		}
	}

	// Milliseconds of full runs by polylines per level, and of the parallel and sequential run of the building.
	std::map<int64_t, double> FullRunByPolylines;
	// Keyed by bInSequence: true holds the sequential time, false the parallel one. PrintSummary
	// divides the two once the benchmarks have run.
	std::map<bool, double> FullRunBySequence;

	// The blocking full run over the building's keys: the end of the requesting context.
	double TimeFullRun(const FBenchBuilding& Bench)
	{
		// A new cache for each call, so no iteration finds meshes that an earlier one generated.
		FBFInteriorPolyLineMeshCache Cache;
		BFMeshCacheUtils::AdvanceProjectGeneration();
		// Held in an optional so that reset() can end the context at a chosen point, between the
		// two clock readings.
		std::optional<FBFEventContext> Context(std::in_place, "bench requests");
		for (const FBFInteriorPolyLineCacheKey& Key : Bench.Keys)
		{
			Cache.RequestNewMesh(Key, FBFInteriorPolyLineMeshCache::FCallback(), TBFSelectionPostProcessor<UBFLevelData>());
		}
		// The clock starts after the requests are queued, so only the work done by the context's
		// end is counted.
		const auto Start = std::chrono::steady_clock::now();
		Context.reset();
		const double Milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Start).count();
		// Drained after the clock is read: deliveries stay out of the result, yet finish before
		// the local cache is destroyed.
		PumpUntilIdle();
		return Milliseconds;
	}

	void BM_FullRun(benchmark::State& State)
	{
		const bool bInSequence = State.range(0) != 0;
		FBenchBuilding Bench(Levels, 200);
		SetParallelForInSequence(bInSequence);
		double Total = 0.0;
		for (auto _ : State)
		{
			Total += TimeFullRun(Bench);
		}
		// Back to parallel, since the variable is global and would otherwise slow the benchmarks
		// that run after the sequential one.
		SetParallelForInSequence(false);
		const double Milliseconds = Total / static_cast<double>(State.iterations());
		FullRunBySequence[bInSequence] = Milliseconds;
		State.counters["ms"] = Milliseconds;
		// For example, 80 ms over 4000 keys is 20 microseconds per mesh.
		State.counters["us_per_mesh"] = 1000.0 * Milliseconds / static_cast<double>(Bench.Keys.size());
	}

	void BM_Batches(benchmark::State& State)
	{
		FBenchBuilding Bench(Levels, 200);
		FBFInteriorPolyLineMeshCache Cache;
		BFMeshCacheUtils::AdvanceProjectGeneration();
		// The queue is still empty, so no mesh is made here. The call uses up the full run that
		// follows an advanced generation, which leaves the timed requests to go out as batches.
		Cache.GenerateQueuedMeshes();
		double Total = 0.0;
		for (auto _ : State)
		{
			// Unlike TimeFullRun, this span covers the requests and the deliveries as well as the
			// generation.
			const auto Start = std::chrono::steady_clock::now();
			RequestAll(Cache, Bench.Keys);
			PumpUntilIdle();
			Total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Start).count();
		}
		const double Milliseconds = Total / static_cast<double>(State.iterations());
		State.counters["ms"] = Milliseconds;
		State.counters["us_per_mesh"] = 1000.0 * Milliseconds / static_cast<double>(Bench.Keys.size());
	}

	void BM_FullRunGrowth(benchmark::State& State)
	{
		FBenchBuilding Bench(Levels, static_cast<int32>(State.range(0)));
		double Total = 0.0;
		for (auto _ : State)
		{
			Total += TimeFullRun(Bench);
		}
		FullRunByPolylines[State.range(0)] = Total / static_cast<double>(State.iterations());
		State.counters["ms"] = FullRunByPolylines[State.range(0)];
	}

	void BM_RequestJoiningAQueuedEntry(benchmark::State& State)
	{
		FBenchBuilding Bench(1, 1);
		FBFInteriorPolyLineMeshCache Cache;
		const FBFInteriorPolyLineMeshCache::FCallback Callback;
		// Limits how many joins pile up on one entry before the context is ended and its work
		// drained with the timer paused.
		constexpr int32 PerContext = 4096;
		std::optional<FBFEventContext> Context(std::in_place, "bench joins");
		// Queues the entry, so that even the first timed request joins one instead of creating it.
		Cache.RequestNewMesh(Bench.Keys.front(), Callback, {});
		int32 InContext = 0;
		for (auto _ : State)
		{
			Cache.RequestNewMesh(Bench.Keys.front(), Callback, {});
			if (++InContext == PerContext)
			{
				State.PauseTiming();
				Context.reset();
				PumpUntilIdle();
				Context.emplace("bench joins");
				// The drain emptied the queue, so the entry is queued anew before timing resumes.
				Cache.RequestNewMesh(Bench.Keys.front(), Callback, {});
				InContext = 0;
				State.ResumeTiming();
			}
		}
		// Ends the last, partly filled context and drains it while Cache and Bench still exist.
		Context.reset();
		PumpUntilIdle();
		State.counters["ns"] = PerOperation(State);
	}

	void BM_TenThousandRequestsOverAThousandKeys(benchmark::State& State)
	{
		FBenchBuilding Bench(1, 1000);
		FBFInteriorPolyLineMeshCache Cache;
		BFMeshCacheUtils::AdvanceProjectGeneration();
		Cache.GenerateQueuedMeshes();
		for (auto _ : State)
		{
			std::optional<FBFEventContext> Context(std::in_place, "bench requests");
			for (int32 Request = 0; Request < 10000; ++Request)
			{
				// 7919 shares no factor with 1000, so any 1000 successive requests visit each key
				// once, in scattered order (0, 919, 838, ...), and each key is requested ten times
				// in all. The largest product, about 79 million, fits an int32.
				Cache.RequestNewMesh(Bench.Keys[(Request * 7919) % 1000], FBFInteriorPolyLineMeshCache::FCallback(), {});
			}
			// Generation and delivery are left out of the time; only opening the context and
			// making the requests count.
			State.PauseTiming();
			Context.reset();
			PumpUntilIdle();
			State.ResumeTiming();
		}
	}

	BENCHMARK(BM_FullRun)->ArgName("sequential")->Arg(0)->Arg(1)->Iterations(2)->Unit(benchmark::kMillisecond);
	BENCHMARK(BM_Batches)->Iterations(2)->Unit(benchmark::kMillisecond);
	BENCHMARK(BM_FullRunGrowth)->ArgName("polylines_per_level")->Arg(20)->Arg(200)->Arg(2000)->Iterations(1)->Unit(benchmark::kMillisecond);
	BENCHMARK(BM_RequestJoiningAQueuedEntry)->Unit(benchmark::kNanosecond);
	BENCHMARK(BM_TenThousandRequestsOverAThousandKeys)->Unit(benchmark::kMillisecond);

	void PrintSummary()
	{
		// A benchmark filter can leave out either mode, and then there is no ratio to print.
		if (FullRunBySequence.size() == 2 && FullRunBySequence[false] > 0.0)
		{
			std::printf("full run, sequential / parallel: x%.2f\n", FullRunBySequence[true] / FullRunBySequence[false]);
		}
		if (FullRunByPolylines.size() >= 2)
		{
			// The map is ordered by polyline count, so its ends are the smallest and largest size
			// run: 20 and 2000 give log10(100) = 2 decades. Two different sizes are required, so
			// this is never zero.
			const double Decades = std::log10(static_cast<double>(FullRunByPolylines.rbegin()->first) / FullRunByPolylines.begin()->first);
			// The geometric mean growth per tenfold size: 10 ms rising to 1000 ms over 2 decades
			// gives 100^(1/2) = 10, which is linear growth.
			const double Growth = std::pow(FullRunByPolylines.rbegin()->second / FullRunByPolylines.begin()->second, 1.0 / Decades);
			std::printf("full run growth per decade of polylines: x%.2f\n", Growth);
		}
	}
} // namespace

// Written out instead of using BENCHMARK_MAIN so that the feature flags span every benchmark, this
// thread counts as the game thread before any task is pumped, and the summary prints after the
// results it reads are filled in.
int main(int argc, char** argv)
{
	FBFScopedFeatureFlags FeatureFlags;
	MarkCurrentThreadAsGameThread();
	benchmark::Initialize(&argc, argv);
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	PrintSummary();
	return 0;
}
