// TMap and TSet against std::unordered_map / std::unordered_set (same GUID hash) on 10^6 GUID keys.
// After the runs each of our benchmarks prints its time as a ratio of its standard peer; find should
// stay within 1.5x.
#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/Hash/TypeHash.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace
{
	// Times insert, find and iterate on the project's hash containers and on their standard peers,
	// over one shared set of keys. The Make functions fill a container from the keys in insertion
	// order; they are the timed work of the insert benchmarks and the untimed setup of the others.
	// Finds go through the shuffled copy. FRatioReporter collects the times by benchmark name, and
	// main asks it for the ratios once the runs are over, so the pairing rests entirely on how the
	// benchmarks are named.
	constexpr int32 NumKeys = 1000000;

	struct FKeys
	{
		std::vector<FGuid> Inserted;
		// The same keys in another order, so that finds do not walk memory in insertion order.
		std::vector<FGuid> Shuffled;
	};

	// The keys are built on the first call and then shared by reference. The fixed seed gives the
	// same keys on each run, which keeps runs comparable.
	const FKeys& Keys()
	{
		static const FKeys Instance = [] {
			FKeys Result;
			std::mt19937_64 Random(20240611);
			Result.Inserted.reserve(NumKeys);
			for (int32 Index = 0; Index < NumKeys; ++Index)
			{
				// Drawn into named locals because the order in which function arguments are
				// evaluated is unspecified. Each 64-bit draw then supplies two 32-bit parts, high
				// half first.
				const uint64 High = Random();
				const uint64 Low = Random();
				Result.Inserted.emplace_back(static_cast<uint32>(High >> 32), static_cast<uint32>(High),
					static_cast<uint32>(Low >> 32), static_cast<uint32>(Low));
			}
			Result.Shuffled = Result.Inserted;
			std::shuffle(Result.Shuffled.begin(), Result.Shuffled.end(), Random);
			return Result;
		}();
		return Instance;
	}

	using FStdMap = std::unordered_map<FGuid, int32, FTypeHasher>;
	using FStdSet = std::unordered_set<FGuid, FTypeHasher>;

	// Nothing is reserved up front, so the insert benchmark also pays for growth; MakeStdMap does
	// the same to keep the comparison even. The values are the insertion positions, from 0 to
	// NumKeys - 1.
	TMap<FGuid, int32> MakeMap()
	{
		TMap<FGuid, int32> Map;
		int32 Value = 0;
		for (const FGuid& Key : Keys().Inserted)
		{
			Map.Add(Key, Value++);
		}
		return Map;
	}

	FStdMap MakeStdMap()
	{
		FStdMap Map;
		int32 Value = 0;
		for (const FGuid& Key : Keys().Inserted)
		{
			Map.emplace(Key, Value++);
		}
		return Map;
	}

	TSet<FGuid> MakeSet()
	{
		TSet<FGuid> Set;
		for (const FGuid& Key : Keys().Inserted)
		{
			Set.Add(Key);
		}
		return Set;
	}

	FStdSet MakeStdSet()
	{
		FStdSet Set;
		for (const FGuid& Key : Keys().Inserted)
		{
			Set.insert(Key);
		}
		return Set;
	}

	void BM_Map_Insert_TMap(benchmark::State& State)
	{
		// Builds the keys before the timed loop; otherwise the first benchmark to run would be
		// charged for generating and shuffling them.
		Keys();
		for (auto _ : State)
		{
			// The temporary map dies at the end of this statement, so its destruction is part of
			// the measured time, as it is for the peer.
			benchmark::DoNotOptimize(MakeMap());
		}
	}

	void BM_Map_Insert_Std(benchmark::State& State)
	{
		Keys();
		for (auto _ : State)
		{
			benchmark::DoNotOptimize(MakeStdMap());
		}
	}

	void BM_Map_Find_TMap(benchmark::State& State)
	{
		const TMap<FGuid, int32> Map = MakeMap();
		// One iteration looks up all the keys, so the reported time is for a million finds, not
		// for one.
		for (auto _ : State)
		{
			int64 Sum = 0;
			for (const FGuid& Key : Keys().Shuffled)
			{
				// Dereferenced without a check because Shuffled holds exactly the keys that
				// MakeMap inserted.
				Sum += *Map.Find(Key);
			}
			benchmark::DoNotOptimize(Sum);
		}
	}

	void BM_Map_Find_Std(benchmark::State& State)
	{
		const FStdMap Map = MakeStdMap();
		for (auto _ : State)
		{
			int64 Sum = 0;
			for (const FGuid& Key : Keys().Shuffled)
			{
				Sum += Map.find(Key)->second;
			}
			benchmark::DoNotOptimize(Sum);
		}
	}

	void BM_Map_Iterate_TMap(benchmark::State& State)
	{
		const TMap<FGuid, int32> Map = MakeMap();
		for (auto _ : State)
		{
			int64 Sum = 0;
			for (const auto& Pair : Map)
			{
				// Uses both the key and the value, so the loop has to read the whole pair and
				// cannot be optimised away.
				Sum += Pair.Value + Pair.Key.A;
			}
			benchmark::DoNotOptimize(Sum);
		}
	}

	void BM_Map_Iterate_Std(benchmark::State& State)
	{
		const FStdMap Map = MakeStdMap();
		for (auto _ : State)
		{
			int64 Sum = 0;
			for (const auto& Pair : Map)
			{
				Sum += Pair.second + Pair.first.A;
			}
			benchmark::DoNotOptimize(Sum);
		}
	}

	void BM_Set_Insert_TSet(benchmark::State& State)
	{
		Keys();
		for (auto _ : State)
		{
			benchmark::DoNotOptimize(MakeSet());
		}
	}

	void BM_Set_Insert_Std(benchmark::State& State)
	{
		Keys();
		for (auto _ : State)
		{
			benchmark::DoNotOptimize(MakeStdSet());
		}
	}

	void BM_Set_Find_TSet(benchmark::State& State)
	{
		const TSet<FGuid> Set = MakeSet();
		for (auto _ : State)
		{
			int64 Found = 0;
			for (const FGuid& Key : Keys().Shuffled)
			{
				// Every key is present, so this measures successful look-ups only and Found ends
				// at NumKeys.
				Found += Set.Contains(Key) ? 1 : 0;
			}
			benchmark::DoNotOptimize(Found);
		}
	}

	void BM_Set_Find_Std(benchmark::State& State)
	{
		const FStdSet Set = MakeStdSet();
		for (auto _ : State)
		{
			int64 Found = 0;
			for (const FGuid& Key : Keys().Shuffled)
			{
				Found += Set.contains(Key) ? 1 : 0;
			}
			benchmark::DoNotOptimize(Found);
		}
	}

	void BM_Set_Iterate_TSet(benchmark::State& State)
	{
		const TSet<FGuid> Set = MakeSet();
		for (auto _ : State)
		{
			int64 Sum = 0;
			for (const FGuid& Key : Set)
			{
				Sum += Key.A;
			}
			benchmark::DoNotOptimize(Sum);
		}
	}

	void BM_Set_Iterate_Std(benchmark::State& State)
	{
		const FStdSet Set = MakeStdSet();
		for (auto _ : State)
		{
			int64 Sum = 0;
			for (const FGuid& Key : Set)
			{
				Sum += Key.A;
			}
			benchmark::DoNotOptimize(Sum);
		}
	}

	// Remembers each run's time so that main can print our time over the standard peer's.
	class FRatioReporter : public benchmark::ConsoleReporter
	{
	public:
		// Stores the times first and then passes the runs on, so the usual console table still
		// appears. A later run with the same name replaces the earlier time.
		void ReportRuns(const std::vector<Run>& Runs) override
		{
			for (const Run& Entry : Runs)
			{
				// This time is per iteration in the benchmark's own unit, so a ratio means
				// something only if both peers are registered with the same unit.
				Times[Entry.benchmark_name()] = Entry.GetAdjustedRealTime();
			}
			ConsoleReporter::ReportRuns(Runs);
		}

		void PrintRatios() const
		{
			for (const auto& [Name, Time] : Times)
			{
				// The text after the last underscore names the container. BM_Map_Find_TMap is cut
				// to BM_Map_Find_ and looks for BM_Map_Find_Std; at 30 ms against 20 ms it prints
				// 1.50x.
				const std::size_t Cut = Name.rfind('_');
				// Standard entries are the denominators, so they get no line of their own.
				if (Cut == std::string::npos || Name.compare(Cut + 1, 3, "Std") == 0)
				{
					continue;
				}
				const auto Peer = Times.find(Name.substr(0, Cut + 1) + "Std");
				// A peer can be absent, for instance when a command-line filter selects only one
				// side; no ratio is printed then.
				if (Peer != Times.end() && Peer->second > 0.0)
				{
					std::printf("ratio %-24s %.2fx of std\n", Name.c_str(), Time / Peer->second);
				}
			}
		}

	private:
		std::map<std::string, double> Times;
	};
}

// A new pair must share its name up to the last underscore, with Std as the ending of the peer, or
// PrintRatios will not match it.
BENCHMARK(BM_Map_Insert_TMap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Map_Insert_Std)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Map_Find_TMap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Map_Find_Std)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Map_Iterate_TMap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Map_Iterate_Std)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Set_Insert_TSet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Set_Insert_Std)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Set_Find_TSet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Set_Find_Std)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Set_Iterate_TSet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Set_Iterate_Std)->Unit(benchmark::kMillisecond);

// Written out instead of using BENCHMARK_MAIN because the custom reporter must be passed in and
// still be there afterwards for the ratios.
int main(int Argc, char** Argv)
{
	benchmark::Initialize(&Argc, Argv);
	FRatioReporter Reporter;
	benchmark::RunSpecifiedBenchmarks(&Reporter);
	Reporter.PrintRatios();
	benchmark::Shutdown();
	return 0;
}
