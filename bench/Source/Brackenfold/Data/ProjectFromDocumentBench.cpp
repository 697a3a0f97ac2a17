// A project built from a document of 50 buildings, 1000 key plans, 10^5 polylines and 10^6 nodes
// (the time, and the process's peak resident memory after it); projects of 10^3, 10^4 and 10^5
// closed four-node polylines, one key plan per level, opened into a data owner (the time, the peak
// resident memory of the open alone, and the growth per decade of both at the end); and a project
// file written whole and read for the page, Base64 included (megabytes per second).
#include "Platform/Json/Base64.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFProjectFile.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"
#include "bench/Support/GrowthPerDecade.h"
#include "bench/Support/PhaseClock.h"
#include "tests/Support/SchemaSampleProject.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>

namespace
{
double PeakResidentMegabytes()
{
	rusage Usage{};
	getrusage(RUSAGE_SELF, &Usage);
	return static_cast<double>(Usage.ru_maxrss) / 1024.0;
}

// The process's peak resident memory (VmHWM), in megabytes; 0 where the kernel does not say.
double HighWaterMegabytes()
{
	std::ifstream Status("/proc/self/status");
	for (std::string Line; std::getline(Status, Line);)
	{
		if (Line.rfind("VmHWM:", 0) == 0)
		{
			return std::stod(Line.substr(6)) / 1024.0;
		}
	}
	return 0.0;
}

// Starts the peak resident memory again from what the process holds now.
void ResetHighWater()
{
	std::ofstream("/proc/self/clear_refs") << "5";
}

void BM_ProjectFromDocument(benchmark::State& State)
{
	static FBFScopedFeatureFlags Flags("-disablefeatures=BuildingStash");
	BFSchemaSample::FProjectSize Size;
	Size.Buildings = 50;
	Size.LevelsPerBuilding = 20;
	Size.PolylinesPerKeyPlan = 100;
	Size.NodesPerPolyline = 10;
	const std::shared_ptr<BFSchema::project> Document = BFSchemaSample::MakeProject(Size);
	UBFDataOwner* Owner = NewObject<UBFDataOwner>();
	Owner->AddToRoot();
	Owner->InitializeComponent();
	for (auto _ : State)
	{
		Owner->SetCurrentProjectFromProjectObject(Document);
		benchmark::DoNotOptimize(Owner->ProjectData.Get());
	}
	State.counters["polylines"] = static_cast<double>(Size.Buildings * Size.LevelsPerBuilding * Size.PolylinesPerKeyPlan);
	State.counters["peak_MB"] = PeakResidentMegabytes();
	Owner->UninitializeComponent();
	Owner->RemoveFromRoot();
}
BENCHMARK(BM_ProjectFromDocument)->Unit(benchmark::kMillisecond)->Iterations(1);

// N polylines in buildings of 20 levels of 50 polylines each.
void BM_OpenProjectOfPolylines(benchmark::State& State)
{
	static FBFScopedFeatureFlags Flags("-disablefeatures=BuildingStash");
	BFSchemaSample::FProjectSize Size;
	Size.LevelsPerBuilding = 20;
	Size.PolylinesPerKeyPlan = 50;
	Size.NodesPerPolyline = 4;
	Size.Buildings = static_cast<int32>(State.range(0)) / (Size.LevelsPerBuilding * Size.PolylinesPerKeyPlan);
	const std::shared_ptr<BFSchema::project> Document = BFSchemaSample::MakeProject(Size);
	UBFDataOwner* Owner = NewObject<UBFDataOwner>();
	Owner->AddToRoot();
	Owner->InitializeComponent();
	ResetHighWater();
	const double BaseMegabytes = HighWaterMegabytes();
	FPhaseClock Phases;
	const auto Start = std::chrono::steady_clock::now();
	for (auto _ : State)
	{
		Owner->SetCurrentProjectFromProjectObject(Document);
		benchmark::DoNotOptimize(Owner->ProjectData.Get());
	}
	const double Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
	Phases.Stop();
	Phases.Print(("BM_OpenProjectOfPolylines/" + std::to_string(State.range(0)) + ", the open's phases").c_str(),
		static_cast<double>(State.range(0)));
	for (const FPhaseClock::FPhase& Phase : Phases.GetPhases())
	{
		FBenchGrowth::Record("BM_OpenProjectOfPolylines " + Phase.Name, static_cast<double>(State.range(0)), Phase.Seconds);
	}
	const double PeakMegabytes = HighWaterMegabytes();
	FBenchGrowth::Record(
		"BM_OpenProjectOfPolylines", static_cast<double>(State.range(0)), Seconds / static_cast<double>(State.iterations()));
	// What the open itself added to the peak, above the document and what earlier runs left.
	FBenchGrowth::Record("BM_OpenProjectOfPolylines open peak MB", static_cast<double>(State.range(0)), PeakMegabytes - BaseMegabytes);
	State.counters["peak_MB"] = PeakMegabytes;
	State.counters["open_peak_MB"] = PeakMegabytes - BaseMegabytes;
	Owner->UninitializeComponent();
	Owner->RemoveFromRoot();
}
BENCHMARK(BM_OpenProjectOfPolylines)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_SaveAndOpenFile(benchmark::State& State)
{
	const std::vector<uint8> Bytes(static_cast<std::size_t>(State.range(0)) << 20, 0x5A);
	const std::string Path = (std::filesystem::temp_directory_path() / "bf-bench-save.korvexal").string();
	for (auto _ : State)
	{
		benchmark::DoNotOptimize(BFProjectFile::WriteAll(Path, Bytes));
		const std::optional<std::vector<uint8>> Read = BFProjectFile::ReadAll(Path);
		benchmark::DoNotOptimize(FBase64::Encode(*Read));
	}
	State.SetBytesProcessed(static_cast<int64_t>(State.iterations()) * static_cast<int64_t>(Bytes.size()) * 2);
	std::filesystem::remove(Path);
}
BENCHMARK(BM_SaveAndOpenFile)->Arg(64)->Unit(benchmark::kMillisecond);
}
