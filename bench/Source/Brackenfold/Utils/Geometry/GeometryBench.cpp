// Point containment in a 1000-point outline, and ring cleaning and offsets of 10^4-point rings.
// (earcut and polylabel against their npm packages: bench/Dependencies.)
#include "Source/Brackenfold/Utils/Geometry/BFPolygon2D.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"
#include "tests/Dependencies/CaseRandom.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace
{

using FPoints = std::vector<FVector2D>;

// A star-shaped ring with a random radius per point: concave almost everywhere.
FPoints StarRing(case_random::CaseRandom& Random, int Count, double MinRadius, double MaxRadius)
{
	FPoints Points;
	Points.reserve(static_cast<size_t>(Count));
	for (int Index = 0; Index < Count; ++Index)
	{
		// The last point stops one step short of the full turn, so the first is not repeated: 1000
		// points are 0.36 degrees apart and end at 359.64. Rising angles and positive radii keep
		// the ring from crossing itself.
		const double Angle = 2.0 * std::numbers::pi * Index / Count;
		const double Radius = Random.uniform(MinRadius, MaxRadius);
		Points.emplace_back(Radius * std::cos(Angle), Radius * std::sin(Angle));
	}
	return Points;
}

// A ring as drawn input often comes: runs of collinear points and near duplicates between corners.
FPoints NoisyRing(case_random::CaseRandom& Random, int Count)
{
	// Integer division: 10,000 gives 1250 corners, each followed by 7 points on its edge. A count
	// that is not a multiple of 8 comes out smaller, such as 20 giving 16.
	const FPoints Corners = StarRing(Random, Count / 8, 20000, 60000);
	FPoints Points;
	Points.reserve(static_cast<size_t>(Count));
	for (size_t Index = 0; Index < Corners.size(); ++Index)
	{
		const FVector2D& From = Corners[Index];
		// The modulo joins the last corner back to the first.
		const FVector2D& To = Corners[(Index + 1) % Corners.size()];
		for (int Step = 0; Step < 8; ++Step)
		{
			// Steps run from 0 to 7 eighths, so an edge gives its start corner but not its end,
			// which the next edge adds as its step 0.
			const FVector2D Along = From + (To - From) * (Step / 8.0);
			// The shift moves this one point about 0.36 units, so it no longer lies exactly
			// between its neighbours.
			Points.push_back(Step == 3 ? Along + FVector2D(0.3, 0.2) : Along);
		}
	}
	return Points;
}

// Draws from the square reaching Extent to each side of the origin. With Extent at the outline's
// largest radius, points fall both inside and outside the outline.
std::vector<FVector2D> Probes(case_random::CaseRandom& Random, int Count, double Extent)
{
	std::vector<FVector2D> Points;
	Points.reserve(static_cast<size_t>(Count));
	for (int Index = 0; Index < Count; ++Index)
	{
		Points.emplace_back(Random.uniform(-Extent, Extent), Random.uniform(-Extent, Extent));
	}
	return Points;
}

void BM_ContainsPoint(benchmark::State& State)
{
	// The seed and the order of draws match BM_IsPointInside, so both test the same outline and
	// its 100,000 probes are the first tenth of the million here. Drawing anything in between
	// would break that.
	case_random::CaseRandom Random(7);
	const FPoints Outline = StarRing(Random, 1000, 5000, 10000);
	const std::vector<FVector2D> Points = Probes(Random, static_cast<int>(State.range(0)), 10000);
	const FBFPolygonView View(Outline);
	// The orientation is asked for once before the loop, so that what this call stores in the
	// cache is not paid for in the timed pass.
	FBFPolygonViewCache Cache;
	(void)View.IsCounterClockwise(&Cache);
	int64 Inside = 0;
	for (auto _ : State)
	{
		for (const FVector2D& Point : Points)
		{
			Inside += View.ContainsPoint(Point, 0.0f, &Cache) ? 1 : 0;
		}
	}
	benchmark::DoNotOptimize(Inside);
	State.SetItemsProcessed(State.iterations() * static_cast<int64>(Points.size()));
}
// One iteration is already a million queries, so the library is kept from repeating it.
BENCHMARK(BM_ContainsPoint)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_IsPointInside(benchmark::State& State)
{
	case_random::CaseRandom Random(7);
	const FPoints Outline = StarRing(Random, 1000, 5000, 10000);
	const std::vector<FVector2D> Points = Probes(Random, static_cast<int>(State.range(0)), 10000);
	const FBFPolygonView View(Outline);
	int64 Inside = 0;
	for (auto _ : State)
	{
		for (const FVector2D& Point : Points)
		{
			Inside += View.IsPointInside(Point) ? 1 : 0;
		}
	}
	benchmark::DoNotOptimize(Inside);
	State.SetItemsProcessed(State.iterations() * static_cast<int64>(Points.size()));
}
BENCHMARK(BM_IsPointInside)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_RingCleaning(benchmark::State& State)
{
	case_random::CaseRandom Random(11);
	const FPoints Points = NoisyRing(Random, static_cast<int>(State.range(0)));
	size_t Kept = 0;
	for (auto _ : State)
	{
		// Built anew from the same raw points each time, because the constructor is the work being
		// timed.
		const FBFRing2D Ring(Points);
		Kept += Ring.Points.size();
	}
	benchmark::DoNotOptimize(Kept);
	State.SetItemsProcessed(State.iterations() * static_cast<int64>(Points.size()));
}
BENCHMARK(BM_RingCleaning)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The ring offset decides the orientation afresh (triangulating the ring) on every call.
void BM_RingOffset(benchmark::State& State)
{
	case_random::CaseRandom Random(13);
	// Seed, count and radii are those of BM_OffsetPointsCached, and so is the distance of 10, so
	// the two times differ by the way of offsetting and not by the input.
	const FBFRing2D Ring = FBFRing2D::FromRawPoints(StarRing(Random, static_cast<int>(State.range(0)), 20000, 60000));
	for (auto _ : State)
	{
		benchmark::DoNotOptimize(Ring.Offset(10.0f));
	}
	State.SetItemsProcessed(State.iterations() * State.range(0));
}
BENCHMARK(BM_RingOffset)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The same offset with the orientation taken from a filled cache.
void BM_OffsetPointsCached(benchmark::State& State)
{
	case_random::CaseRandom Random(13);
	const FPoints Points = StarRing(Random, static_cast<int>(State.range(0)), 20000, 60000);
	const FBFPolygonView View(Points);
	FBFPolygonViewCache Cache;
	(void)View.IsCounterClockwise(&Cache);
	for (auto _ : State)
	{
		benchmark::DoNotOptimize(BFUtils2D::ComputeOffsetPoints(View, 10.0f, &Cache));
	}
	State.SetItemsProcessed(State.iterations() * State.range(0));
}
BENCHMARK(BM_OffsetPointsCached)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
