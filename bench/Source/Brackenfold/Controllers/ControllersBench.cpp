// The property panel's two requests through the properties controller, as the page makes them:
// the matrices of 10^2, 10^3 and 10^4 selected objects of three classes (buildings, sites and
// design options, interleaved as a marquee meets them), with the growth against the decade
// below; and "set_property" of one value into 10^3 buildings, with its undo step (flags 0, a copy
// of the project) and without (flags 8). Milliseconds per request. "set_property" runs first, on
// a project of its 10^3 buildings alone.
#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Data/BFSiteData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/Utils/BFWorldAccess.h"
#include "Source/Brackenfold/UI/BFBindingsControllerWrapper.h"
#include "Source/Brackenfold/UI/Controllers/BFBindingsController.h"
#include "Source/Brackenfold/UI/BFMainScreenUI.h"
#include "bench/Support/BenchGameWorld.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace
{
// The one world of the program, with a main screen whose controllers reach its data owner.
struct FControllersBench
{
	FBenchGameWorld Game;
	UBFMainScreenUI* Screen = nullptr;

	FControllersBench()
	{
		// A project always has a design option to focus.
		Game.Project->AddDesignOption(nullptr);
		Screen = NewObject<UBFMainScreenUI>(Game.World);
		Screen->AddToRoot();
		Screen->BindToBrowser(nullptr);
	}

	UBFBindingsController& Properties() const { return *Screen->PropertiesController->Controller; }
	UBFDataOwner* Owner() const { return BFWorldAccess::GetDataOwnerOrNull(Screen); }
};

FControllersBench& Bench()
{
	static FControllersBench* const Made = new FControllersBench();
	return *Made;
}

UBFBaseDataObject* MakeObject(int32 Index)
{
	UBFProjectData* Project = Bench().Game.Project;
	UBFBaseDataObject* Object = nullptr;
	switch (Index % 3)
	{
	case 0: Object = NewObject<UBFBuildingData>(Project); break;
	case 1: Object = NewObject<UBFSiteData>(Project); break;
	default: Object = NewObject<UBFTopLevelDesignOptionData>(Project); break;
	}
	Project->RegisterCreatedObject(Object);
	return Object;
}

void SelectObjects(const std::vector<UBFBaseDataObject*>& Objects)
{
	std::vector<FBFSelectionKey> Keys;
	Keys.reserve(Objects.size());
	for (UBFBaseDataObject* Object : Objects)
	{
		FBFSelectionKey& Key = Keys.emplace_back();
		Key.MainObject = Object;
		Key.KeyType = EBFSelectionKeyType::Object;
	}
	UBFSelectionData* Selection = Bench().Owner()->GetSelectionData();
	Selection->ClearDriverSelection();
	Selection->SetObjectsSelected(std::move(Keys));
}

void BM_SetPropertyOnBuildings(benchmark::State& State)
{
	constexpr int32 Count = 1000;
	const int64 Flags = State.range(0);
	// The same buildings for both runs.
	static const std::string Guids = [] {
		std::string Listed;
		for (int32 Index = 0; Index < Count; ++Index)
		{
			Listed += std::string(Listed.empty() ? "\"" : ",\"") + MakeObject(0)->GetObjectId().ToString() + "\"";
		}
		return Listed;
	}();
	double TotalMs = 0;
	int32 Round = 0;
	for (auto _ : State)
	{
		const std::string Data = "{\"Objects\":[" + Guids + R"(],"Property":{"DisplayName":"Default Level Height","Value":)" +
			std::to_string(300 + (++Round % 50)) + R"(,"Type":"Type=Property, Unit=Length","Flags":)" + std::to_string(Flags) +
			R"(,"TypeHint":"float"},"Metadata":0,"MetadataFlags":0})";
		const auto Start = std::chrono::steady_clock::now();
		const FBFBindingCallbackResponse Answer = Bench().Properties().InternalHandleReceiveEvent("set_property", Data);
		TotalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Start).count();
		if (!Answer.bSuccess)
		{
			State.SkipWithError("refused");
			break;
		}
	}
	State.counters["ms_per_request"] = TotalMs / static_cast<double>(std::max<benchmark::IterationCount>(State.iterations(), 1));
}
BENCHMARK(BM_SetPropertyOnBuildings)->Arg(0)->Arg(8)->ArgName("flags")->Unit(benchmark::kMillisecond)->Iterations(5);

std::map<int64, double>& GetAllTimes()
{
	static std::map<int64, double> Times;
	return Times;
}

void BM_PropertiesGetAll(benchmark::State& State)
{
	const int32 Count = static_cast<int32>(State.range(0));
	std::vector<UBFBaseDataObject*> Objects;
	for (int32 Index = 0; Index < Count; ++Index)
	{
		Objects.push_back(MakeObject(Index));
	}
	SelectObjects(Objects);
	double TotalMs = 0;
	for (auto _ : State)
	{
		const auto Start = std::chrono::steady_clock::now();
		const FBFBindingCallbackResponse Answer = Bench().Properties().InternalHandleGetAll("");
		TotalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Start).count();
		if (!Answer.bSuccess)
		{
			State.SkipWithError("no matrices");
			break;
		}
		benchmark::DoNotOptimize(Answer.Object.data());
	}
	const double PerRequest = TotalMs / static_cast<double>(std::max<benchmark::IterationCount>(State.iterations(), 1));
	GetAllTimes()[Count] = PerRequest;
	State.counters["ms_per_request"] = PerRequest;
	if (const auto Below = GetAllTimes().find(Count / 10); Below != GetAllTimes().end() && Below->second > 0)
	{
		State.counters["growth_per_decade"] = PerRequest / Below->second;
	}
	SelectObjects({});
}
BENCHMARK(BM_PropertiesGetAll)->Arg(100)->Arg(1000)->Arg(10000)->ArgName("objects")->Unit(benchmark::kMillisecond);
}

BENCHMARK_MAIN();
