// earcut and polylabel against the npm packages on the same shapes in the same run. Each
// benchmark reports the npm time per call and the ratio ours/npm (below 1: ours is faster); a
// table at the start gives the earcut times, ratios and growth per decade of the point count.
#include "Dependencies/earcut/earcut.hpp"
#include "Dependencies/polylabel/polylabel.hpp"
#include "tests/Dependencies/CaseRandom.h"
#include "tests/Dependencies/NodeOracle.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>
#include <string>
#include <vector>

namespace
{

using Ring = std::vector<std::array<double, 2>>;
using Rings = std::vector<Ring>;

// A star-shaped ring with a random radius per point: concave almost everywhere.
Ring star(case_random::CaseRandom& Random, std::size_t Count, double Cx, double Cy, double MinRadius, double MaxRadius)
{
	Ring Points;
	Points.reserve(Count);
	for (std::size_t K = 0; K < Count; ++K)
	{
		const double Angle = 2 * std::numbers::pi * static_cast<double>(K) / static_cast<double>(Count);
		const double Radius = Random.uniform(MinRadius, MaxRadius);
		Points.push_back({Cx + Radius * std::cos(Angle), Cy + Radius * std::sin(Angle)});
	}
	return Points;
}

// Truncated to a multiple of 10 units, as label points feed polylabel.
Ring on_label_grid(Ring Points)
{
	for (auto& P : Points)
	{
		P = {std::trunc(P[0] * 0.1) * 10, std::trunc(P[1] * 0.1) * 10};
	}
	return Points;
}

struct Shape
{
	std::string Name;
	Rings Polygon;
	double Precision = 1.0;
};

std::vector<Shape> earcut_shapes()
{
	case_random::CaseRandom Random(31337);
	std::vector<Shape> Shapes;
	for (const std::size_t Count : {std::size_t(10), std::size_t(1000), std::size_t(100000)})
	{
		Shapes.push_back({"earcut/star/" + std::to_string(Count), {star(Random, Count, 0, 0, 500, 1000)}});
	}
	Rings WithHoles{star(Random, 1000, 0, 0, 900, 1000)};
	for (int Row = 0; Row < 10; ++Row)
	{
		for (int Column = 0; Column < 10; ++Column)
		{
			WithHoles.push_back(star(Random, 10, -540 + 120.0 * Column, -540 + 120.0 * Row, 20, 50));
		}
	}
	Shapes.push_back({"earcut/star-with-100-holes/2000", WithHoles});
	return Shapes;
}

std::vector<Shape> polylabel_shapes()
{
	case_random::CaseRandom Random(4711);
	std::vector<Shape> Shapes;
	Shapes.push_back({"polylabel/star/100", {star(Random, 100, 0, 0, 5000, 10000)}, 1.0});
	Shapes.push_back({"polylabel/star/1000", {star(Random, 1000, 0, 0, 5000, 10000)}, 1.0});
	Shapes.push_back({"polylabel/label-grid-float/1000", {on_label_grid(star(Random, 1000, 2e5, -1e5, 5000, 10000))}, 1.0});
	Shapes.push_back({"polylabel/star-with-holes/1000",
		{star(Random, 1000, 0, 0, 9000, 10000), star(Random, 50, -3000, 0, 500, 1500), star(Random, 50, 3000, 0, 500, 1500)},
		1.0});
	return Shapes;
}

template <typename T>
mapbox::geometry::polygon<T> to_polygon(const Rings& Polygon)
{
	mapbox::geometry::polygon<T> Out;
	for (const Ring& Points : Polygon)
	{
		Out.emplace_back();
		for (const auto& P : Points)
		{
			Out.back().push_back({static_cast<T>(P[0]), static_cast<T>(P[1])});
		}
	}
	return Out;
}

// Nanoseconds per call of the npm packages, by shape name; empty when node cannot run.
std::map<std::string, double> time_npm(const std::vector<Shape>& Earcut, const std::vector<Shape>& Polylabel)
{
	nlohmann::json Input = {{"earcut", nlohmann::json::array()}, {"polylabel", nlohmann::json::array()}};
	for (const Shape& S : Earcut)
	{
		Input["earcut"].push_back({{"name", S.Name}, {"rings", S.Polygon}});
	}
	for (const Shape& S : Polylabel)
	{
		Input["polylabel"].push_back({{"name", S.Name}, {"rings", S.Polygon}, {"precision", S.Precision}});
	}
	std::string Error;
	const std::optional<nlohmann::json> Timings = node_oracle::run_node_script(
		std::string(BF_SOURCE_DIR) + "/bench/Dependencies/oracle_timing.js", "earcut", Input, Error);
	std::map<std::string, double> Out;
	if (!Timings)
	{
		std::fprintf(stderr, "npm timings unavailable: %s\n", Error.c_str());
		return Out;
	}
	for (const auto& [Name, Nanoseconds] : Timings->items())
	{
		Out[Name] = Nanoseconds.get<double>();
	}
	return Out;
}

// Runs Call in the benchmark loop and adds the npm time and the ratio when known.
template <typename Call>
void measure(benchmark::State& State, double NpmNanoseconds, Call&& Body)
{
	const auto Start = std::chrono::steady_clock::now();
	for (auto _ : State)
	{
		Body();
	}
	const double Ours = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - Start).count() /
		static_cast<double>(State.iterations());
	if (NpmNanoseconds > 0)
	{
		State.counters["npm_us"] = NpmNanoseconds / 1e3;
		State.counters["ours/npm"] = Ours / NpmNanoseconds;
	}
}

// Seconds per call, timed over batches of calls (no clock read between calls, which would
// weigh on the smallest shapes): the batch doubles until it runs for a quarter of a second, as
// the npm timing does.
template <typename Call>
double seconds_per_call(Call&& Body)
{
	using Clock = std::chrono::steady_clock;
	Body();
	for (long Calls = 1;; Calls *= 2)
	{
		const Clock::time_point Start = Clock::now();
		for (long K = 0; K < Calls; ++K)
		{
			Body();
		}
		const double Elapsed = std::chrono::duration<double>(Clock::now() - Start).count();
		if (Elapsed >= 0.25 || Calls >= (1L << 24))
		{
			return Elapsed / static_cast<double>(Calls);
		}
	}
}

double median(std::vector<double> Values)
{
	std::sort(Values.begin(), Values.end());
	const std::size_t Middle = Values.size() / 2;
	return Values.size() % 2 == 1 ? Values[Middle] : 0.5 * (Values[Middle - 1] + Values[Middle]);
}

// Ours on every earcut shape, in seconds per call by shape name.
std::map<std::string, double> time_ours(const std::vector<Shape>& Shapes)
{
	std::map<std::string, double> Out;
	for (const Shape& S : Shapes)
	{
		Out[S.Name] = seconds_per_call([&S] { benchmark::DoNotOptimize(mapbox::earcut<std::uint32_t>(S.Polygon)); });
	}
	return Out;
}

// The earcut shapes side by side with npm: both times, the ratio, and how each time grows per
// decade of the point count (the factor, and the exponent e of n^e) from the size before. Ours
// and npm take turns (Turns runs each, the first npm run being the one given; none more when npm
// cannot run), so that a busy machine weighs on both alike; the table gives the medians of the
// times and of each turn's ratio.
void print_earcut_table(const std::vector<Shape>& Shapes, const std::vector<Shape>& Polylabel, const std::map<std::string, double>& Npm)
{
	constexpr int Turns = 3;
	std::map<std::string, std::vector<double>> OursTimes;
	std::map<std::string, std::vector<double>> NpmTimes;
	std::map<std::string, std::vector<double>> Ratios;
	for (int Turn = 0; Turn < Turns; ++Turn)
	{
		const std::map<std::string, double> TurnNpm = Turn == 0 || Npm.empty() ? Npm : time_npm(Shapes, Polylabel);
		const std::map<std::string, double> TurnOurs = time_ours(Shapes);
		for (const Shape& S : Shapes)
		{
			const double Ours = TurnOurs.at(S.Name);
			OursTimes[S.Name].push_back(Ours);
			const auto Found = TurnNpm.find(S.Name);
			if (Found != TurnNpm.end())
			{
				NpmTimes[S.Name].push_back(Found->second * 1e-9);
				Ratios[S.Name].push_back(Ours / (Found->second * 1e-9));
			}
		}
	}

	std::printf("%-32s %13s %13s %9s %14s %14s\n", "earcut", "ours_us", "npm_us", "ours/npm", "ours/decade", "npm/decade");
	double PreviousOurs = 0.0;
	double PreviousNpm = 0.0;
	double PreviousCount = 0.0;
	for (const Shape& S : Shapes)
	{
		const double Ours = median(OursTimes[S.Name]);
		const bool bKnown = !NpmTimes[S.Name].empty();
		const double Theirs = bKnown ? median(NpmTimes[S.Name]) : 0.0;
		double Count = 0.0;
		for (const Ring& R : S.Polygon)
		{
			Count += static_cast<double>(R.size());
		}
		char OursGrowth[32] = "-";
		char NpmGrowth[32] = "-";
		// Growth only along the plain stars, which differ in size alone.
		const bool bStar = S.Name.rfind("earcut/star/", 0) == 0;
		if (bStar && PreviousCount > 0 && Theirs > 0 && PreviousNpm > 0)
		{
			const double Decades = std::log10(Count / PreviousCount);
			std::snprintf(OursGrowth, sizeof(OursGrowth), "x%.1f n^%.2f", std::pow(Ours / PreviousOurs, 1.0 / Decades),
				std::log10(Ours / PreviousOurs) / Decades);
			std::snprintf(NpmGrowth, sizeof(NpmGrowth), "x%.1f n^%.2f", std::pow(Theirs / PreviousNpm, 1.0 / Decades),
				std::log10(Theirs / PreviousNpm) / Decades);
		}
		std::printf("%-32s %13.3f %13.3f %9.2f %14s %14s\n", S.Name.c_str(), Ours * 1e6, Theirs * 1e6, bKnown ? median(Ratios[S.Name]) : 0.0,
			OursGrowth, NpmGrowth);
		if (bStar)
		{
			PreviousOurs = Ours;
			PreviousNpm = Theirs;
			PreviousCount = Count;
		}
	}
	std::printf("goal: ours/npm at most 0.33 (3x faster) at every size\n");
	std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
	benchmark::Initialize(&argc, argv);
	if (benchmark::ReportUnrecognizedArguments(argc, argv))
	{
		return 1;
	}

	const std::vector<Shape> EarcutShapes = earcut_shapes();
	const std::vector<Shape> PolylabelShapes = polylabel_shapes();
	const std::map<std::string, double> Npm = time_npm(EarcutShapes, PolylabelShapes);
	const auto NpmTime = [&Npm](const std::string& Name)
	{
		const auto Found = Npm.find(Name);
		return Found == Npm.end() ? 0.0 : Found->second;
	};
	print_earcut_table(EarcutShapes, PolylabelShapes, Npm);

	for (const Shape& S : EarcutShapes)
	{
		benchmark::RegisterBenchmark(S.Name.c_str(),
			[&S, Npm = NpmTime(S.Name)](benchmark::State& State)
			{ measure(State, Npm, [&S] { benchmark::DoNotOptimize(mapbox::earcut<std::uint32_t>(S.Polygon)); }); })
			->Unit(benchmark::kMicrosecond);
	}
	for (const Shape& S : PolylabelShapes)
	{
		const double NpmNanoseconds = NpmTime(S.Name);
		const mapbox::geometry::polygon<double> AsDouble = to_polygon<double>(S.Polygon);
		const mapbox::geometry::polygon<float> AsFloat = to_polygon<float>(S.Polygon);
		benchmark::RegisterBenchmark((S.Name + "/double").c_str(),
			[AsDouble, Precision = S.Precision, NpmNanoseconds](benchmark::State& State)
			{ measure(State, NpmNanoseconds, [&] { benchmark::DoNotOptimize(mapbox::polylabel(AsDouble, Precision)); }); })
			->Unit(benchmark::kMicrosecond);
		benchmark::RegisterBenchmark((S.Name + "/float").c_str(),
			[AsFloat, Precision = static_cast<float>(S.Precision), NpmNanoseconds](benchmark::State& State)
			{ measure(State, NpmNanoseconds, [&] { benchmark::DoNotOptimize(mapbox::polylabel(AsFloat, Precision)); }); })
			->Unit(benchmark::kMicrosecond);
	}

	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	return 0;
}
