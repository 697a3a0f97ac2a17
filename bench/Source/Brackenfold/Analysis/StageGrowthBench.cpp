// Each stage of a first spaces run timed on its own, on the grid of rooms and the corridor modules
// from 10^2 to 10^5 segments and on crossing lines at 30 x 30 and 300 x 300: coincident nodes,
// crossings, the simplified plan (which merges the crossing vertices), half-edges, traced loops,
// loop components, the face tree, regions, calculated spaces, the seed search of space-type
// inheritance (every space against seeds taken from the same plan, as at a drag's first step) and
// the diff. Each stage prints its ms per run and, as x_<stage>, its time over the same stage's one
// decade smaller: about 10 is linear, 100 quadratic. Then the deck regions' calculation on the same
// plans with seeds taken from the plan's own regions (every region searched against them), with
// its x_decade. So that a growth from memory is told apart from a search that grows, the face
// tree's and the regions' minor page faults per run are counted (faults_<stage>), and face_tree_boxes
// is the number of earlier faces the box grid answers per face: the face tree tests no others.
// The half-edges', calculated spaces' and diff's faults are counted too, and largest_space_nodes is
// the node count of the largest calculated space.
// The crossing search also prints its work per segment (box tests, candidate pairs, segment tests,
// node checks), which stays flat from size to size while the search is bounded, so a stage that
// grows past n log n with flat counts grows through memory, not through its search. The half-edges
// print the edges a half-edge scans at its target at most, and the tracing its doubling rounds,
// which follow the longest loop.
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFDeckRegionsAnalysisData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFSpacesAnalysisData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFCalculateDeckRegionsStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFFindIntersectionsStage.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFInheritSpaceTypesStage.h"
#include "Source/Brackenfold/Utils/Geometry/BFBoxGrid.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"
#include "bench/Source/Brackenfold/Analysis/PlanShapes.h"
#include "bench/Source/Brackenfold/Analysis/SpacesStages.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
	using FClock = std::chrono::steady_clock;

	using PlanShapes::EShape;

	KeyplanTopology::FPlanDraft MakeShape(EShape Shape, int64 Segments)
	{
		uint32 Moved = 0;
		return PlanShapes::MakeShape(Shape, Segments, Moved);
	}

	int64 MinorFaults()
	{
		rusage Usage{};
		getrusage(RUSAGE_SELF, &Usage);
		return Usage.ru_minflt;
	}

	// Per face, the earlier faces whose boxes share a cell with its own.
	double FaceTreeBoxesPerFace(const std::vector<FBFLoopComponent>& Faces)
	{
		std::vector<FBox2D> Bounds;
		for (const FBFLoopComponent& Face : Faces)
		{
			Bounds.push_back(Face.Bounds);
		}
		const FBFBoxGrid Grid(Bounds);
		std::vector<int32> Found;
		int64 Answered = 0;
		for (int32 Index = 0; Index < static_cast<int32>(Bounds.size()); ++Index)
		{
			Grid.Query(Bounds[static_cast<std::size_t>(Index)], Found);
			Answered += std::lower_bound(Found.begin(), Found.end(), Index) - Found.begin();
		}
		return Bounds.empty() ? 0.0 : static_cast<double>(Answered) / static_cast<double>(Bounds.size());
	}

	// A half-edge finds the edge after its own among its target's edges: at most the target's
	// edges are scanned, so over all half-edges at most the mean of each vertex's edges weighted by
	// the half-edges that arrive there.
	double EdgesScannedPerHalfEdge(const FBFSimplifiedPlan& Plan)
	{
		double Arriving = 0.0;
		double Scanned = 0.0;
		for (const auto& [Id, Vertex] : Plan.Vertices)
		{
			const double Edges = static_cast<double>(Vertex.Edges.size());
			Arriving += Edges;
			Scanned += Edges * Edges;
		}
		return Arriving > 0.0 ? Scanned / Arriving : 0.0;
	}

	// By shape, stage and size: ms per run.
	std::map<std::pair<std::string, int64>, double> Milliseconds;

	void BM_SpacesStageByStage(benchmark::State& State)
	{
		FBFScopedFeatureFlags Flags;
		const EShape Shape = static_cast<EShape>(State.range(0));
		const int64 Size = State.range(1);
		const KeyplanTopology::FPlanDraft Draft = MakeShape(Shape, Size);
		std::map<std::string, double> Totals;
		std::map<std::string, int64> Faults;
		FBFFindIntersectionsStage::FSearchCounts Search;
		int32 TracingRounds = 0;
		double EdgesScanned = 0.0;
		const auto Time = [&Totals, &Faults](const char* Name, auto&& Work) {
			const int64 FaultsBefore = MinorFaults();
			const FClock::time_point Start = FClock::now();
			Work();
			Totals[Name] += std::chrono::duration<double, std::milli>(FClock::now() - Start).count();
			Faults[Name] += MinorFaults() - FaultsBefore;
		};
		// The last run's data, freed as the next run starts.
		std::unique_ptr<FBFSpacesAnalysisData> Last;
		for (auto _ : State)
		{
			Last.reset();
			auto Data = std::make_unique<FBFSpacesAnalysisData>();
			BenchSpaces::FSpacesStages Run(*Data);
			KeyplanTopology::FFaceStages& Faces = Run.Faces;
			Draft.FillInto(Data->GetBackInputSet());
			Faces.Detect.Execute(nullptr);
			Time("coincident", [&] { Faces.Coincident.Execute(nullptr); });
			Time("crossings", [&] { Faces.Intersections.Execute(nullptr); });
			Search = Faces.Intersections.LastSearch;
			Time("plan", [&] { Faces.Plan.Execute(nullptr); });
			Time("half_edges", [&] { Faces.HalfEdges.Execute(nullptr); });
			EdgesScanned = EdgesScannedPerHalfEdge(Data->SimplifiedPlan);
			Time("tracing", [&] { Faces.Trace.Execute(nullptr); });
			TracingRounds = Faces.Trace.LastRounds;
			Time("components", [&] { Faces.Extract.Execute(nullptr); });
			Time("face_tree", [&] { Faces.Hierarchy.Execute(nullptr); });
			Time("regions", [&] { Faces.Faces.Execute(nullptr); });
			Time("calculate", [&] { Run.Calculate.Execute(nullptr); });
			Run.FreezeSeeds();
			FBFInheritSpaceTypesStage Inherit(Data.get());
			Time("seed_search", [&] { Inherit.Execute(nullptr); });
			Time("diff", [&] { Run.Diff.Execute(nullptr); });
			Last = std::move(Data);
		}
		// The crossing search's work per segment: flat from size to size when every search is bounded.
		const double Segments = static_cast<double>(std::max<int64>(Search.Segments, 1));
		State.counters["box_tests_per_segment"] = static_cast<double>(Search.BoxTests) / Segments;
		State.counters["candidates_per_segment"] = static_cast<double>(Search.Candidates) / Segments;
		State.counters["segment_tests_per_segment"] = static_cast<double>(Search.SegmentTests) / Segments;
		State.counters["node_checks_per_segment"] = static_cast<double>(Search.NodeChecks) / Segments;
		State.counters["edges_scanned_per_half_edge"] = EdgesScanned;
		// The rounds that find where the traced loops start follow the longest loop.
		State.counters["tracing_rounds"] = static_cast<double>(TracingRounds);
		const std::string ShapeName = std::to_string(static_cast<int>(Shape)) + "/";
		for (const auto& [Stage, Total] : Totals)
		{
			const double PerRun = Total / static_cast<double>(State.iterations());
			const std::string Key = ShapeName + Stage;
			Milliseconds[{Key, Size}] = PerRun;
			State.counters[Stage] = PerRun;
			const auto Smaller = Milliseconds.find({Key, Size / 10});
			if (Smaller != Milliseconds.end() && Smaller->second > 0.0)
			{
				State.counters["x_" + Stage] = PerRun / Smaller->second;
			}
		}
		for (const char* Stage : {"half_edges", "face_tree", "regions", "calculate", "diff"})
		{
			State.counters[std::string("faults_") + Stage] = static_cast<double>(Faults[Stage]) / static_cast<double>(State.iterations());
		}
		State.counters["face_tree_boxes"] = FaceTreeBoxesPerFace(Last->LoopComponents.Components);
		// A space's nodes are gathered in time linear in its perimeters, so the largest space bounds
		// the longest single task of the calculated spaces.
		std::size_t LargestSpace = 0;
		for (const FBFCalculatedSpace& Space : Last->CalculatedSpaces)
		{
			LargestSpace = std::max(LargestSpace, static_cast<std::size_t>(Space.NodeIds.Num()));
		}
		State.counters["largest_space_nodes"] = static_cast<double>(LargestSpace);
	}

	void BM_DeckRegionsWithSeeds(benchmark::State& State)
	{
		FBFScopedFeatureFlags Flags;
		const EShape Shape = static_cast<EShape>(State.range(0));
		const int64 Size = State.range(1);
		const KeyplanTopology::FPlanDraft Draft = MakeShape(Shape, Size);
		FBFDeckRegionsAnalysisData Data;
		KeyplanTopology::FFaceStages Faces(Data);
		Faces.Run(Draft);
		FBFCalculateDeckRegionsStage(&Data).Execute(nullptr);
		uint32 Number = 0;
		for (const auto& [Id, Records] : Data.CalculatedDeckRegions)
		{
			for (FBFCalculatedDeckRegion Record : Records)
			{
				Record.Id = FGuid(0xDEC, ++Number, 0, 0);
				Data.DeckRegionSeeds.push_back(std::move(Record));
			}
		}
		double Total = 0.0;
		for (auto _ : State)
		{
			// A new stage each time: the stage keeps its answers from run to run.
			FBFCalculateDeckRegionsStage Calculate(&Data);
			const FClock::time_point Start = FClock::now();
			Calculate.Execute(nullptr);
			Total += std::chrono::duration<double, std::milli>(FClock::now() - Start).count();
		}
		const double PerRun = Total / static_cast<double>(State.iterations());
		const std::string Key = std::to_string(static_cast<int>(Shape)) + "/deck_regions";
		Milliseconds[{Key, Size}] = PerRun;
		State.counters["seeds"] = static_cast<double>(Number);
		State.counters["ms_per_run"] = PerRun;
		const auto Smaller = Milliseconds.find({Key, Size / 10});
		if (Smaller != Milliseconds.end() && Smaller->second > 0.0)
		{
			State.counters["x_decade"] = PerRun / Smaller->second;
		}
	}

	void Sizes(benchmark::internal::Benchmark* Benchmark)
	{
		for (const EShape Shape : {EShape::Rooms, EShape::Corridors})
		{
			for (const int64 Size : {100, 1000, 10000, 100000})
			{
				Benchmark->Args({static_cast<int64>(Shape), Size});
			}
		}
		for (const int64 Size : {60, 600})
		{
			Benchmark->Args({static_cast<int64>(EShape::CrossingLines), Size});
		}
	}
}

BENCHMARK(BM_SpacesStageByStage)->Apply(Sizes)->ArgNames({"shape", "segments"})->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_DeckRegionsWithSeeds)->Apply(Sizes)->ArgNames({"shape", "segments"})->Unit(benchmark::kMillisecond)->Iterations(2);
