// Intersect, Union and Overlay of two polygons of n vertices each (n = 10 to 10^4), ours against
// Boost.Geometry on the same inputs in the same run. Each benchmark reports Boost's time per call
// and the ratio ours/Boost (below 1: ours is faster); a table at the start gives both times, the
// ratio and how each time grows from one n to the next (the exponent e of n^e). The table times
// ours and Boost in short alternating turns and gives the medians, so that a busy machine weighs
// on both alike.
//
// The polygons are wavy circles whose points lie at least 20 units apart, so the engine's one-unit
// snapping never merges them; the two overlap by about half and their outlines cross a few dozen
// times whatever n is.
// Boost.Geometry's rescaling policy trips a false maybe-uninitialized warning at -O2.
#define BOOST_ALLOW_DEPRECATED_HEADERS
#pragma GCC diagnostic push
#if !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <boost/geometry.hpp>
#include <boost/geometry/geometries/multi_polygon.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>
#pragma GCC diagnostic pop

#include "Source/Brackenfold/Utils/Geometry/BFPolygon2D.h"
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFUtils2DBoolean.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace
{
namespace bg = boost::geometry;
using FBoostPoint = bg::model::d2::point_xy<double>;
using FBoostPolygon = bg::model::polygon<FBoostPoint>;
using FBoostMultiPolygon = bg::model::multi_polygon<FBoostPolygon>;

const std::vector<int32> Sizes = {10, 100, 1000, 10000};

std::vector<FVector2D> WavyCircle(int32 Count, const FVector2D& Centre, uint32 Seed)
{
	std::mt19937 Random(Seed);
	std::uniform_real_distribution<double> Noise(-0.01, 0.01);
	// At least 20 units between neighbouring points on the smallest radius (0.78 R).
	const double Radius = std::max(500.0, 20.0 * Count / (2.0 * std::numbers::pi * 0.78));
	std::vector<FVector2D> Points;
	Points.reserve(static_cast<std::size_t>(Count));
	for (int32 Index = 0; Index < Count; ++Index)
	{
		const double Angle = 2.0 * std::numbers::pi * Index / Count;
		const double Length = Radius * (1.0 + 0.2 * std::sin(7.0 * Angle + Seed) + Noise(Random));
		Points.emplace_back(Centre.X + Length * std::cos(Angle), Centre.Y + Length * std::sin(Angle));
	}
	return Points;
}

struct FInputPair
{
	FBFPolygon2D A;
	FBFPolygon2D B;
	FBoostPolygon BoostA;
	FBoostPolygon BoostB;
};

FBoostPolygon ToBoost(const FBFPolygon2D& Polygon)
{
	FBoostPolygon Result;
	for (const FVector2D& Point : Polygon.Points)
	{
		bg::append(Result.outer(), FBoostPoint(Point.X, Point.Y));
	}
	bg::correct(Result);
	return Result;
}

FInputPair MakePair(int32 Count)
{
	const std::vector<FVector2D> First = WavyCircle(Count, FVector2D(0, 0), 1);
	const double Shift = std::abs(First[0].X) * 0.8;
	FInputPair Pair;
	Pair.A = FBFPolygon2D(std::vector<std::vector<FVector2D>>{First});
	Pair.A.Guid = FGuid(1, 2, 3, 4);
	Pair.B = FBFPolygon2D(std::vector<std::vector<FVector2D>>{WavyCircle(Count, FVector2D(Shift, Shift * 0.3), 2)});
	Pair.B.Guid = FGuid(5, 6, 7, 8);
	Pair.BoostA = ToBoost(Pair.A);
	Pair.BoostB = ToBoost(Pair.B);
	return Pair;
}

struct FOperation
{
	const char* Name;
	std::function<std::size_t(const FInputPair&)> Ours;
	std::function<std::size_t(const FInputPair&)> Boost;
};

const std::vector<FOperation>& Operations()
{
	static const std::vector<FOperation> Table = {
		{"Intersect", [](const FInputPair& P) { return BFUtils2D::IntersectPolygons(P.A, P.B).size(); },
			[](const FInputPair& P) {
				FBoostMultiPolygon Out;
				bg::intersection(P.BoostA, P.BoostB, Out);
				return Out.size();
			}},
		{"Union", [](const FInputPair& P) { return BFUtils2D::UnionTwoPolygons(P.A, P.B).size(); },
			[](const FInputPair& P) {
				FBoostMultiPolygon Out;
				bg::union_(P.BoostA, P.BoostB, Out);
				return Out.size();
			}},
		// Boost has no overlay: its faces are the intersection and the two differences.
		{"Overlay", [](const FInputPair& P) { return BFUtils2D::OverlayPolygonSet({P.A, P.B}).size(); },
			[](const FInputPair& P) {
				FBoostMultiPolygon Both;
				FBoostMultiPolygon OnlyA;
				FBoostMultiPolygon OnlyB;
				bg::intersection(P.BoostA, P.BoostB, Both);
				bg::difference(P.BoostA, P.BoostB, OnlyA);
				bg::difference(P.BoostB, P.BoostA, OnlyB);
				return Both.size() + OnlyA.size() + OnlyB.size();
			}},
	};
	return Table;
}

// Seconds per call: repeated until Budget seconds have passed (at least twice).
double TimePerCall(const std::function<std::size_t(const FInputPair&)>& Call, const FInputPair& Pair, double Budget)
{
	using FClock = std::chrono::steady_clock;
	int32 Calls = 0;
	const FClock::time_point Start = FClock::now();
	double Elapsed = 0.0;
	do
	{
		benchmark::DoNotOptimize(Call(Pair));
		++Calls;
		Elapsed = std::chrono::duration<double>(FClock::now() - Start).count();
	} while (Elapsed < Budget || Calls < 2);
	return Elapsed / Calls;
}

double Median(std::vector<double> Values)
{
	std::sort(Values.begin(), Values.end());
	const std::size_t Middle = Values.size() / 2;
	return Values.size() % 2 == 1 ? Values[Middle] : 0.5 * (Values[Middle - 1] + Values[Middle]);
}

// Ours and Boost timed in turns, a short stretch each, so that both meet the same load; the medians
// of the turns' times and of their ratios.
struct FSideBySide
{
	double Ours;
	double Boost;
	double Ratio;
};

FSideBySide TimeSideBySide(const FOperation& Operation, const FInputPair& Pair)
{
	constexpr int32 Turns = 9;
	constexpr double TurnSeconds = 0.03;
	benchmark::DoNotOptimize(Operation.Ours(Pair));
	benchmark::DoNotOptimize(Operation.Boost(Pair));
	std::vector<double> Ours;
	std::vector<double> Boost;
	std::vector<double> Ratios;
	for (int32 Turn = 0; Turn < Turns; ++Turn)
	{
		// Alternating which goes first.
		double OursTime = 0.0;
		double BoostTime = 0.0;
		if (Turn % 2 == 0)
		{
			OursTime = TimePerCall(Operation.Ours, Pair, TurnSeconds);
			BoostTime = TimePerCall(Operation.Boost, Pair, TurnSeconds);
		}
		else
		{
			BoostTime = TimePerCall(Operation.Boost, Pair, TurnSeconds);
			OursTime = TimePerCall(Operation.Ours, Pair, TurnSeconds);
		}
		Ours.push_back(OursTime);
		Boost.push_back(BoostTime);
		Ratios.push_back(OursTime / BoostTime);
	}
	return FSideBySide{Median(Ours), Median(Boost), Median(Ratios)};
}

std::map<std::string, double> BoostSeconds;

void PrintTable(const std::map<int32, FInputPair>& Pairs)
{
	std::printf("%-10s %7s %12s %12s %9s %11s %11s\n", "operation", "n", "ours_us", "boost_us", "ours/boost", "ours_growth", "boost_growth");
	for (const FOperation& Operation : Operations())
	{
		double PreviousOurs = 0.0;
		double PreviousBoost = 0.0;
		int32 PreviousN = 0;
		for (const int32 N : Sizes)
		{
			const FInputPair& Pair = Pairs.at(N);
			const FSideBySide Times = TimeSideBySide(Operation, Pair);
			const double Ours = Times.Ours;
			const double Boost = Times.Boost;
			BoostSeconds[std::string(Operation.Name) + "/" + std::to_string(N)] = Boost;
			char OursGrowth[32] = "-";
			char BoostGrowth[32] = "-";
			if (PreviousN > 0)
			{
				const double LogStep = std::log(static_cast<double>(N) / PreviousN);
				std::snprintf(OursGrowth, sizeof(OursGrowth), "n^%.2f", std::log(Ours / PreviousOurs) / LogStep);
				std::snprintf(BoostGrowth, sizeof(BoostGrowth), "n^%.2f", std::log(Boost / PreviousBoost) / LogStep);
			}
			std::printf("%-10s %7d %12.1f %12.1f %9.2f %11s %11s\n", Operation.Name, N, Ours * 1e6, Boost * 1e6, Times.Ratio, OursGrowth, BoostGrowth);
			PreviousOurs = Ours;
			PreviousBoost = Boost;
			PreviousN = N;
		}
	}
	std::printf("goal: ours/boost at most 5 (aim 2) at n = 1000 and 10000, growth no steeper than Boost's\n");
	std::fflush(stdout);
}
}

int main(int argc, char** argv)
{
	benchmark::Initialize(&argc, argv);
	if (benchmark::ReportUnrecognizedArguments(argc, argv))
	{
		return 1;
	}
	std::map<int32, FInputPair> Pairs;
	for (const int32 N : Sizes)
	{
		Pairs.emplace(N, MakePair(N));
	}
	// BF_BENCH_SKIP_TABLE=1 leaves the side-by-side table out, to profile a few benchmarks alone.
	const char* SkipTable = std::getenv("BF_BENCH_SKIP_TABLE");
	if (SkipTable == nullptr || std::string(SkipTable) != "1")
	{
		PrintTable(Pairs);
	}

	for (const FOperation& Operation : Operations())
	{
		for (const int32 N : Sizes)
		{
			const std::string Key = std::string(Operation.Name) + "/" + std::to_string(N);
			const FInputPair* Pair = &Pairs.at(N);
			const double Boost = BoostSeconds[Key];
			benchmark::RegisterBenchmark(Key.c_str(), [&Operation, Pair, Boost](benchmark::State& State) {
				const auto Start = std::chrono::steady_clock::now();
				for (auto _ : State)
				{
					benchmark::DoNotOptimize(Operation.Ours(*Pair));
				}
				const double Ours = std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count() /
					static_cast<double>(State.iterations());
				State.counters["boost_us"] = Boost * 1e6;
				State.counters["ours/boost"] = Ours / Boost;
			})->Unit(benchmark::kMicrosecond);
		}
	}
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	return 0;
}
