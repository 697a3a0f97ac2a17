// Folding a selection into the property panel's tables: 10^2, 10^3 and 10^4 selected objects of 1,
// 5 and 20 kinds, as a marquee over a large plan hands them all to the panel. Reports the
// milliseconds per answer and, for 10^3 and 10^4, the growth against the decade below.
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/Attributes/BFPropertyMarkers.h"
#include "Source/Brackenfold/Data/Interfaces/BFHasProperties.h"
#include "Source/Brackenfold/Utils/BFPropertyCollectionBuilder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <utility>
#include <vector>

// Twenty kinds: each shows a name, a height and an area, and one property of its own.
class UPanelBenchFigure : public UObject, public IBFHasProperties
{
	DECLARE_CLASS(UPanelBenchFigure, UObject)

public:
	float Height = 0.0f;
	// Left at zero by the benchmark, so the selected objects all agree on it, while their heights
	// differ.
	float Area = 0.0f;
	std::string Name;
};

IMPLEMENT_CLASS(UPanelBenchFigure, "/Script/BrackenfoldBench")
{
	// The shared properties are registered here once; the registration of each kind adds just its
	// own.
	Class.Interface<IBFHasProperties>();
	Class.Property("Name", &ThisClass::Name, BFPropertyMarkers::Exposed).Meta("DisplayName", "Name");
	Class.Property("Height", &ThisClass::Height, BFPropertyMarkers::Exposed).Meta("DisplayName", "Height");
	Class.Property("Area", &ThisClass::Area, BFPropertyMarkers::Exposed).Meta("DisplayName", "Area");
}

// Defines one kind and its registration. Number is both pasted into the class name and turned into
// text, so it must be a plain literal: 3 gives UPanelBenchKind3 with the property "Own3", shown as
// "Own 3". The differing names keep these properties from being common to two kinds.
#define BF_PANEL_BENCH_KIND(Number)                                                                                             \
	class UPanelBenchKind##Number : public UPanelBenchFigure                                                                     \
	{                                                                                                                            \
		DECLARE_CLASS(UPanelBenchKind##Number, UPanelBenchFigure)                                                               \
                                                                                                                                 \
	public:                                                                                                                      \
		float Own = 0.0f;                                                                                                        \
	};                                                                                                                           \
	IMPLEMENT_CLASS(UPanelBenchKind##Number, "/Script/BrackenfoldBench")                                                         \
	{                                                                                                                            \
		Class.Property("Own" #Number, &ThisClass::Own, BFPropertyMarkers::Exposed).Meta("DisplayName", "Own " #Number);        \
	}

// The table in KindClass lists the same twenty kinds, so a kind added here needs an entry there
// too.
BF_PANEL_BENCH_KIND(0)
BF_PANEL_BENCH_KIND(1)
BF_PANEL_BENCH_KIND(2)
BF_PANEL_BENCH_KIND(3)
BF_PANEL_BENCH_KIND(4)
BF_PANEL_BENCH_KIND(5)
BF_PANEL_BENCH_KIND(6)
BF_PANEL_BENCH_KIND(7)
BF_PANEL_BENCH_KIND(8)
BF_PANEL_BENCH_KIND(9)
BF_PANEL_BENCH_KIND(10)
BF_PANEL_BENCH_KIND(11)
BF_PANEL_BENCH_KIND(12)
BF_PANEL_BENCH_KIND(13)
BF_PANEL_BENCH_KIND(14)
BF_PANEL_BENCH_KIND(15)
BF_PANEL_BENCH_KIND(16)
BF_PANEL_BENCH_KIND(17)
BF_PANEL_BENCH_KIND(18)
BF_PANEL_BENCH_KIND(19)

namespace
{
// Kind must lie in 0 to 19; it indexes the table unchecked.
UClass* KindClass(int32 Kind)
{
	static UClass* const Classes[] = {UPanelBenchKind0::StaticClass(), UPanelBenchKind1::StaticClass(), UPanelBenchKind2::StaticClass(),
		UPanelBenchKind3::StaticClass(), UPanelBenchKind4::StaticClass(), UPanelBenchKind5::StaticClass(), UPanelBenchKind6::StaticClass(),
		UPanelBenchKind7::StaticClass(), UPanelBenchKind8::StaticClass(), UPanelBenchKind9::StaticClass(), UPanelBenchKind10::StaticClass(),
		UPanelBenchKind11::StaticClass(), UPanelBenchKind12::StaticClass(), UPanelBenchKind13::StaticClass(), UPanelBenchKind14::StaticClass(),
		UPanelBenchKind15::StaticClass(), UPanelBenchKind16::StaticClass(), UPanelBenchKind17::StaticClass(), UPanelBenchKind18::StaticClass(),
		UPanelBenchKind19::StaticClass()};
	return Classes[Kind];
}

// The selection, its kinds interleaved as a marquee meets them, heights differing now and then.
std::vector<UPanelBenchFigure*> MakeSelection(int32 Count, int32 Kinds)
{
	std::vector<UPanelBenchFigure*> Objects;
	Objects.reserve(static_cast<std::size_t>(Count));
	for (int32 Index = 0; Index < Count; ++Index)
	{
		// The class is chosen at run time, so the object comes back as a plain UObject; the static
		// cast holds because every class in the table derives from UPanelBenchFigure. With 5
		// kinds, objects 0, 5 and 10 are of kind 0.
		auto* Object = static_cast<UPanelBenchFigure*>(NewObject<UObject>(nullptr, KindClass(Index % Kinds)));
		// The vector's raw pointers do not keep the objects alive, so each is rooted until
		// ReleaseSelection.
		Object->AddToRoot();
		// Heights cycle through 0 to 6. Seven shares no factor with 5 or 20, so objects of one
		// kind differ as well: with 5 kinds, objects 0, 5, 10 and 15 get heights 0, 5, 3 and 1.
		Object->Height = static_cast<float>(Index % 7);
		Object->Name = "Space";
		Objects.push_back(Object);
	}
	return Objects;
}

// Must be called once for each MakeSelection, or the objects stay rooted. It deletes nothing
// itself; it leaves them to garbage collection.
void ReleaseSelection(const std::vector<UPanelBenchFigure*>& Objects)
{
	for (UPanelBenchFigure* Object : Objects)
	{
		Object->RemoveFromRoot();
	}
}

// Milliseconds per answer, by (count, kinds), for the growth line.
std::map<std::pair<int64, int64>, double>& Answers()
{
	static std::map<std::pair<int64, int64>, double> Times;
	return Times;
}

void BM_GroupSelection(benchmark::State& State)
{
	const int32 Count = static_cast<int32>(State.range(0));
	const int32 Kinds = static_cast<int32>(State.range(1));
	const std::vector<UPanelBenchFigure*> Objects = MakeSelection(Count, Kinds);
	double TotalMs = 0;
	for (auto _ : State)
	{
		// The clock covers a new builder, the adding of every object and the sort. It is read
		// before the builder goes out of scope, so its destruction counts in the library's own
		// time but not in TotalMs.
		const auto Start = std::chrono::steady_clock::now();
		FBFPropertyCollectionBuilder Builder;
		for (int32 Index = 0; Index < Count; ++Index)
		{
			Builder.AddSource(Objects[static_cast<std::size_t>(Index)], 0, Index);
		}
		// Sorting comes once, after the last source, so its cost is part of each answer.
		Builder.SortByType();
		benchmark::DoNotOptimize(Builder.GetCollections().data());
		TotalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Start).count();
	}
	const double PerAnswer = TotalMs / static_cast<double>(State.iterations());
	// The library may call this function several times with more iterations until the timing
	// settles; the latest call replaces the earlier mean.
	Answers()[{Count, Kinds}] = PerAnswer;
	State.counters["ms_per_answer"] = PerAnswer;
	// Looks for the same number of kinds at a tenth of the objects: 1000 finds the entry for 100,
	// while 100 looks for 10, finds none and reports no growth. It relies on the smaller count
	// having run first, which the ascending list below provides; a filter that skips it just drops
	// the counter.
	const auto Below = Answers().find({Count / 10, Kinds});
	if (Below != Answers().end() && Below->second > 0)
	{
		State.counters["growth_per_decade"] = PerAnswer / Below->second;
	}
	ReleaseSelection(Objects);
}
// Three sizes by three numbers of kinds, nine runs in all.
BENCHMARK(BM_GroupSelection)
	->ArgsProduct({{100, 1000, 10000}, {1, 5, 20}})
	->ArgNames({"objects", "kinds"})
	->Unit(benchmark::kMillisecond);
}

BENCHMARK_MAIN();
