// The deck panelizer over square decks of 10^2 and 10^4 square metres (sides 1,000 and 10,000 cm,
// panel blank 240 x 600, beams every 600 across the panel direction, one hole), each in sequence
// and with the parallel loop: ms per run and panels per second, then the growth from the small to
// the large deck (area x 100) and the parallel/sequential ratio.
#include "Platform/Core/Misc/ConsoleManager.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstancePool.h"
#include "Source/Brackenfold/Frameworks/PanelizationSolver/BFDeckPanelizer.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <utility>
#include <vector>

namespace
{
// Builds a synthetic square deck and times the panelizer on it, the support index included.
// MakeDeck fills the pool, the beams and the region; RunOnce indexes the supports, runs the
// panelizer and counts its output callbacks; BM_DeckPanelizer repeats that with a console variable
// choosing the sequential or the parallel loop. Each configuration leaves its mean in the
// Milliseconds map, which main reads once the benchmarks have run.
const FGuid PanelProduct(1u, 0u, 0u, 1u);
const FGuid PanelVariant(1u, 0u, 0u, 2u);

struct FDeck
{
	FBFProductAndVariantPool Pool;
	FBFProductInstancePool Instances;
	std::vector<FBFPanelizerRegionRecord> Regions;
};

FDeck MakeDeck(double Side)
{
	FDeck Deck;
	FBFProduct Product;
	Product.ProductId = PanelProduct;
	Product.bIsPanelized = true;
	Deck.Pool.Products.Add(PanelProduct, Product);
	FBFProductVariant Variant;
	Variant.VariantId = PanelVariant;
	Variant.PanelProperties.PanelBlankSize = FVector2D(240.0, 600.0);
	Variant.PanelProperties.EdgeGap = 1.0f;
	Deck.Pool.Variants.Add(PanelVariant, Variant);
	uint32 Number = 0;
	// Beams start one spacing in and stop before the far edge: a side of 1000 gets one beam at Y
	// 600, a side of 10000 gets sixteen, at 600 to 9600.
	for (double Y = 600.0; Y < Side; Y += 600.0)
	{
		FBFProductInstance Beam;
		Beam.InstanceId = FGuid(9u, 9u, 9u, ++Number);
		Beam.Role = EBFStructuralRole::PrimaryBeam;
		Beam.SetLogicalPositions({FVector(-10.0, Y, 0.0), FVector(Side + 10.0, Y, 0.0)});
		Beam.PhysicalPositions = Beam.GetLogicalPositions();
		Deck.Instances.Add(Beam);
	}
	FBFPanelizerRegionRecord Region;
	Region.RegionId = FGuid(7u, 7u, 7u, 7u);
	// The hole keeps its size of 150 while its corner scales with the deck: 400 to 550 on the
	// small one, 4000 to 4150 on the large one. Its share of the area so falls from 2.25 % to
	// 0.0225 %.
	const double HoleMin = Side * 0.4;
	const double HoleMax = Side * 0.4 + 150.0;
	Region.Loops = {{{0.0, 0.0}, {Side, 0.0}, {Side, Side}, {0.0, Side}}, {{HoleMin, HoleMin}, {HoleMax, HoleMin}, {HoleMax, HoleMax}, {HoleMin, HoleMax}}};
	FBFStructuralProductPrecursor Panel;
	// These ids must be the keys put into the pool above, since the region refers to its panel by
	// id alone.
	Panel.ProductId = PanelProduct;
	Panel.DefaultVariant = PanelVariant;
	Region.Assembly.Products = {Panel};
	Deck.Regions.push_back(std::move(Region));
	return Deck;
}

// Milliseconds of one run and the number of panels it handed out.
std::pair<double, int64> RunOnce(FDeck& Deck)
{
	int64 Panels = 0;
	const auto Start = std::chrono::steady_clock::now();
	FBFPanelizationSupportIndex Supports;
	Supports.Build(Deck.Instances);
	FBFDeckPanelizerInput Input{Deck.Regions, Deck.Pool, Supports,
		[&Panels](const std::vector<FVector2D>&, const std::vector<FVector2D>&, bool, const FBFStructuralProductPrecursor&, const FBFProductAssembly&,
			const FBFDeckPanelizerInput::FInstances&, const FVector2D&, const FGuid&, int32) { ++Panels; },
		nullptr, nullptr};
	FBFDeckPanelizer Panelizer(Input);
	Panelizer.Panelize();
	return {std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Start).count(), Panels};
}

// Sets nothing when the variable is not registered.
void SetSequential(bool bSequential)
{
	if (IConsoleVariable* Variable = IConsoleManager::Get().FindConsoleVariable("bf.Debug.RunParallelForInSequence"))
	{
		Variable->Set(bSequential ? "1" : "0", ECVF_SetByConsole);
	}
}

// Keyed by side and sequential flag; a repeated run with the same arguments overwrites its entry.
std::map<std::pair<int64, bool>, double> Milliseconds;

void BM_DeckPanelizer(benchmark::State& State)
{
	FDeck Deck = MakeDeck(static_cast<double>(State.range(0)));
	const bool bSequential = State.range(1) != 0;
	SetSequential(bSequential);
	double Total = 0.0;
	int64 Panels = 0;
	for (auto _ : State)
	{
		const auto [Ms, Count] = RunOnce(Deck);
		Total += Ms;
		Panels = Count;
	}
	// The variable is global to the process, so it is put back to parallel for whatever runs next.
	SetSequential(false);
	const double PerRun = Total / static_cast<double>(State.iterations());
	Milliseconds[{State.range(0), bSequential}] = PerRun;
	State.counters["ms_per_run"] = PerRun;
	State.counters["panels"] = static_cast<double>(Panels);
	// PerRun is in milliseconds, hence the division: 500 panels in 20 ms give 25,000 per second.
	State.counters["panels_per_s"] = static_cast<double>(Panels) / (PerRun / 1000.0);
}
BENCHMARK(BM_DeckPanelizer)->Args({1000, 1})->Args({1000, 0})->Args({10000, 1})->Args({10000, 0})->Unit(benchmark::kMillisecond)->Iterations(3);
}

int main(int argc, char** argv)
{
	benchmark::Initialize(&argc, argv);
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	// A benchmark filter can leave fewer than four entries. Operator[] would then insert zeros and
	// the ratios would divide by them, so the summary needs the full set.
	if (Milliseconds.size() == 4)
	{
		for (bool bSequential : {true, false})
		{
			std::printf("%s: growth from 10^2 to 10^4 m2 (area x 100): %.1f\n", bSequential ? "sequential" : "parallel",
				Milliseconds[{10000, bSequential}] / Milliseconds[{1000, bSequential}]);
		}
		for (int64 Side : {1000, 10000})
		{
			std::printf("side %lld cm: parallel/sequential %.2f\n", static_cast<long long>(Side), Milliseconds[{Side, false}] / Milliseconds[{Side, true}]);
		}
	}
	return 0;
}
