// The deck panel stage and the vertical-offset stage on a building of 10 levels whose key plan is
// the structural corridor module repeated 10 times along x (30 deck regions, each a structural
// topping 15 thick with the two spline connectors, continuous corridor walls, bay beams and
// columns), with the levels on one key plan or each on its own: ms per level group, and in the
// same run the time with bf.Debug.RunParallelForInSequence on, as the parallel/sequential ratio.
#include "Platform/Core/Misc/ConsoleManager.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFVerticalOffsetStage.h"
#include "tests/Source/Brackenfold/Structure/DeckPanelFigures.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace
{
	using namespace StructureTest;

	constexpr int32 NumLevels = 10;
	constexpr int32 NumModules = 10;
	constexpr double ModuleWidth = 2000.0;

	// The numbers serve as ids, so the owner ranges must not meet. Ten modules use 200 to 219 for
	// bays and 1000 to 1029 for regions, and bays would run into the regions beyond 400 modules.
	enum : uint32
	{
		Topping = 1,
		MajorSpline = 2,
		MinorSpline = 3,
		WallProduct = 4,
		BeamProduct = 5,
		ColumnProduct = 6,
		SeatProduct = 7,
		WallOwner = 100,
		BayOwner = 200,
		RegionNumber = 1000,
	};

	// Deals the levels out in turn: one group takes all ten, ten groups take one each, and three
	// would give 0, 3, 6, 9 then 1, 4, 7 then 2, 5, 8. NumGroups must be at least 1 because it is
	// the divisor, and above 10 some groups stay empty.
	std::vector<std::vector<int32>> LevelGroups(int32 NumGroups)
	{
		std::vector<std::vector<int32>> Groups(static_cast<std::size_t>(NumGroups));
		for (int32 Level = 0; Level < NumLevels; ++Level)
		{
			Groups[static_cast<std::size_t>(Level % NumGroups)].push_back(Level);
		}
		return Groups;
	}

	struct FCorridorBuilding : FDeckPlan
	{
		explicit FCorridorBuilding(int32 NumGroups)
			: FDeckPlan(NumLevels, LevelGroups(NumGroups))
		{
			for (int32 Level = 0; Level < NumLevels; ++Level)
			{
				// Each level's top is the next one's bottom; level 2 spans 600 to 900.
				Working().LevelElevations.push_back(FBFLevelElevation{300.0 * Level, 300.0 * (Level + 1)});
			}
			Variant(Topping, 0.0f, 0.0f, 15.0f);
			Variant(MajorSpline, 0.0f);
			Variant(MinorSpline, 0.0f);
			Variant(WallProduct, 0.0f, 0.0f, 10.0f);
			Variant(BeamProduct, 10.0f, 40.0f);
			Variant(ColumnProduct, 10.0f);
			Variant(SeatProduct, 0.0f);
			const std::vector<FBFStructuralProductPrecursor> Deck = {
				Precursor(StructuralTopping, Topping, 0), Precursor(PanelSplineMajorAxisConnector, MajorSpline, 1),
				Precursor(PanelSplineMinorAxisConnector, MinorSpline, 2)};
			for (int32 Module = 0; Module < NumModules; ++Module)
			{
				const double X0 = ModuleWidth * Module;
				const double X1 = X0 + ModuleWidth;
				// Three ids per module keep the regions distinct: module 4 takes 1012, 1013 and
				// 1014.
				const uint32 Number = RegionNumber + 3 * static_cast<uint32>(Module);
				Region(Number, Rectangle(X0, 0, X1, 500), FVector2D(0, 1), Deck);
				// The corridor strip gets the x axis as its direction, where the strips on both
				// sides get y.
				Region(Number + 1, Rectangle(X0, 500, X1, 700), FVector2D(1, 0), Deck);
				Region(Number + 2, Rectangle(X0, 700, X1, 1200), FVector2D(0, 1), Deck);
			}
			// The regions above are added once, but the modules are placed once per group, so each
			// group's levels receive their own instances.
			for (const std::vector<int32>& Group : Working().KeyPlanLevelGroups)
			{
				PlaceModules(Group);
			}
		}

		void PlaceModules(const std::vector<int32>& Group)
		{
			FBFStructuralProductPrecursor Layer = Precursor(StructuralWall, WallProduct);
			Layer.FramingType = EBFFramingType::Continuous;
			Assembly(WallOwner, {Layer});
			for (int32 Module = 0; Module < NumModules; ++Module)
			{
				const double X0 = ModuleWidth * Module;
				const double X1 = X0 + ModuleWidth;
				// The walls run along the two lines where the corridor strip meets its neighbours.
				for (const double Y : {500.0, 700.0})
				{
					Place(Group, Owned(Layer, WallOwner), {FVector2D(X0, Y), FVector2D(X1, Y)}, FVector(0, 1, 0));
				}
				for (const auto& [Y0, Y1] : {std::pair{0.0, 500.0}, std::pair{700.0, 1200.0}})
				{
					// Two ids per module, even for the lower bay and odd for the upper: module 3
					// takes 206 and 207. The exact comparison works because Y0 comes straight from
					// the literals above.
					const uint32 Bay = BayOwner + 2 * static_cast<uint32>(Module) + (Y0 == 0.0 ? 0u : 1u);
					// The order matters, as the placements below pick products by index.
					const std::vector<FBFStructuralProductPrecursor> Products = {
						Precursor(PrimaryBeam, BeamProduct), Precursor(SecondaryBeam, BeamProduct), Precursor(Column, ColumnProduct),
						Precursor(BeamToColumnConnector, SeatProduct)};
					Assembly(Bay, Products);
					for (const int32 Level : Group)
					{
						Block(Level).AssembliesByOwner.OutlinesByOwner.Add(Id(Bay), Rectangle(X0, Y0, X1, Y1));
					}
					// The bay's side away from the corridor, which carries its secondary beam,
					// column and seat.
					const double Edge = Y0 == 0.0 ? 0.0 : 1200.0;
					Place(Group, Owned(Products[0], Bay), {FVector2D(X0, Y0), FVector2D(X0, Y1)});
					Place(Group, Owned(Products[1], Bay), {FVector2D(X0, Edge), FVector2D(X1, Edge)});
					Place(Group, Owned(Products[2], Bay), {FVector2D(X0, Edge)}, FVector(1, 0, 0));
					Place(Group, Owned(Products[3], Bay), {FVector2D(X0, Edge)});
				}
			}
		}

		void RunDecks()
		{
			FBFDeckPanelProductsStage Stage(Data.get());
			Stage.Execute(nullptr);
		}
	};

	void SetRunInSequence(bool bOn)
	{
		// If the variable is not found nothing is set, and both timings then run in the same mode.
		if (IConsoleVariable* Variable = IConsoleManager::Get().FindConsoleVariable("bf.Debug.RunParallelForInSequence"))
		{
			Variable->Set(bOn, ECVF_SetByConsole);
		}
	}

	// Times the step on a fresh building, with the preparation untimed.
	template <typename PrepareType, typename StepType>
	double TimeOnce(int32 NumGroups, PrepareType&& Prepare, StepType&& Step)
	{
		FCorridorBuilding Building(NumGroups);
		Prepare(Building);
		const auto Start = std::chrono::steady_clock::now();
		Step(Building);
		// The elapsed time is computed before Building is destroyed, so teardown is not counted.
		return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Start).count();
	}

	// The parallel run is the benchmark's own timing; the sequential run of each iteration is
	// timed aside, so both come from the same process and load.
	template <typename PrepareType, typename StepType>
	void RunBoth(benchmark::State& State, PrepareType Prepare, StepType Step)
	{
		const int32 NumGroups = static_cast<int32>(State.range(0));
		double Parallel = 0.0;
		double Sequential = 0.0;
		for (auto _ : State)
		{
			State.PauseTiming();
			auto Building = std::make_unique<FCorridorBuilding>(NumGroups);
			Prepare(*Building);
			State.ResumeTiming();
			const auto Start = std::chrono::steady_clock::now();
			Step(*Building);
			Parallel += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Start).count();
			State.PauseTiming();
			// Freed while the timer is paused, and before the sequential run creates its own
			// building.
			Building.reset();
			SetRunInSequence(true);
			Sequential += TimeOnce(NumGroups, Prepare, Step);
			// Turned off again so that the next iteration's first run is parallel.
			SetRunInSequence(false);
			State.ResumeTiming();
		}
		const double Iterations = static_cast<double>(State.iterations());
		State.counters["groups"] = NumGroups;
		// For example, 50 ms over 5 iterations with 10 groups gives 1 ms per group.
		State.counters["ms_per_group"] = Parallel / Iterations / NumGroups;
		// Both sums cover the same iterations, so they divide directly; below 1 the parallel run
		// was faster.
		State.counters["parallel_over_sequential"] = Sequential > 0.0 ? Parallel / Sequential : 0.0;
	}

	void BM_DeckPanelStage(benchmark::State& State)
	{
		RunBoth(State, [](FCorridorBuilding&) {}, [](FCorridorBuilding& Building) { Building.RunDecks(); });
	}
	BENCHMARK(BM_DeckPanelStage)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

	void BM_VerticalOffsetStage(benchmark::State& State)
	{
		// The deck stage runs as preparation, so its products are in the data beforehand and its
		// cost stays out of both timings.
		RunBoth(
			State, [](FCorridorBuilding& Building) { Building.RunDecks(); },
			[](FCorridorBuilding& Building)
			{
				FBFVerticalOffsetStage Stage(Building.Data.get());
				Stage.Execute(nullptr);
			});
	}
	BENCHMARK(BM_VerticalOffsetStage)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
}
