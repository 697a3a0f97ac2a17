// Areas of the boolean operations on random polygons with holes against Boost.Geometry.
//
// Boost computes on the given coordinates; the engine snaps at one unit and leaves out faces too
// narrow for an interior point, so the two agree within a band along the outlines: a quarter of a
// unit on average (a tenth is enough on these seeds).
// Boost.Geometry's rescaling policy trips a false maybe-uninitialized warning at -O2.
#define BOOST_ALLOW_DEPRECATED_HEADERS
#pragma GCC diagnostic push
#if !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>
#include <boost/geometry/geometries/multi_polygon.hpp>
#pragma GCC diagnostic pop

#include "BooleanTestSupport.h"

#include "Platform/Core/Misc/ConsoleManager.h"
#include "Platform/Tasks/ParallelFor.h"
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFBooleanEngine.h"
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFUtils2DBoolean.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

namespace
{
using namespace BooleanTest;
namespace bg = boost::geometry;
using FBoostPoint = bg::model::d2::point_xy<double>;
using FBoostPolygon = bg::model::polygon<FBoostPoint>;
using FBoostMultiPolygon = bg::model::multi_polygon<FBoostPolygon>;

constexpr int32 NumShards = 10;
constexpr int32 PairsPerShard = 100;

// A star-shaped ring around Centre: Count points at jittered angles with radii in [MinRadius, MaxRadius].
std::vector<FVector2D> StarRing(std::mt19937& Random, const FVector2D& Centre, int32 Count, double MinRadius, double MaxRadius)
{
	std::uniform_real_distribution<double> Jitter(-0.25, 0.25);
	std::uniform_real_distribution<double> Radius(MinRadius, MaxRadius);
	std::vector<FVector2D> Points;
	const double Step = 2.0 * std::numbers::pi / Count;
	for (int32 Index = 0; Index < Count; ++Index)
	{
		const double Angle = Step * (Index + Jitter(Random));
		const double Length = Radius(Random);
		Points.emplace_back(Centre.X + Length * std::cos(Angle), Centre.Y + Length * std::sin(Angle));
	}
	return Points;
}

// An outline of 4 to 14 points, with a hole well inside it every other time.
FBFPolygon2D RandomPolygon(std::mt19937& Random, const FVector2D& Centre, uint32 GuidNumber)
{
	std::uniform_real_distribution<double> Size(300.0, 800.0);
	std::uniform_int_distribution<int32> OuterCount(4, 14);
	std::uniform_int_distribution<int32> HoleCount(3, 8);
	std::bernoulli_distribution HasHole(0.5);
	const double R = Size(Random);
	std::vector<std::vector<FVector2D>> Rings{StarRing(Random, Centre, OuterCount(Random), 0.5 * R, R)};
	if (HasHole(Random))
	{
		Rings.push_back(StarRing(Random, Centre, HoleCount(Random), 0.08 * R, 0.15 * R));
	}
	return MakePolygon(Rings, GuidNumber);
}

FBoostPolygon ToBoost(const FBFPolygon2D& Polygon)
{
	FBoostPolygon Result;
	for (const FVector2D& Point : Polygon.Points)
	{
		bg::append(Result.outer(), FBoostPoint(Point.X, Point.Y));
	}
	for (const FBFHoleRing2D& Hole : Polygon.Holes)
	{
		Result.inners().emplace_back();
		for (const FVector2D& Point : Hole.Points)
		{
			bg::append(Result.inners().back(), FBoostPoint(Point.X, Point.Y));
		}
	}
	bg::correct(Result);
	return Result;
}

// The area inside the outlines of the union, holes of every kind filled.
double FilledArea(const FBoostMultiPolygon& Polygons)
{
	FBoostMultiPolygon Filled;
	for (const FBoostPolygon& Polygon : Polygons)
	{
		FBoostPolygon Outline;
		Outline.outer() = Polygon.outer();
		FBoostMultiPolygon Next;
		bg::union_(Filled, Outline, Next);
		Filled = std::move(Next);
	}
	return bg::area(Filled);
}

class BooleanOracleTest : public testing::TestWithParam<int32>
{
};

TEST_P(BooleanOracleTest, AreasMatchBoostGeometry)
{
	std::mt19937 Random(0xB00L + static_cast<uint32>(GetParam()));
	std::uniform_real_distribution<double> Place(-5000.0, 5000.0);
	std::uniform_real_distribution<double> Shift(-900.0, 900.0);
	double WorstRelative = 0.0;
	for (int32 Pair = 0; Pair < PairsPerShard; ++Pair)
	{
		const FVector2D CentreA(Place(Random), Place(Random));
		const FVector2D CentreB = CentreA + FVector2D(Shift(Random), Shift(Random));
		const FBFPolygon2D A = RandomPolygon(Random, CentreA, 1);
		const FBFPolygon2D B = RandomPolygon(Random, CentreB, 2);
		const FBoostPolygon BoostA = ToBoost(A);
		const FBoostPolygon BoostB = ToBoost(B);
		const double Band = 0.25 * (PolygonPerimeter(A) + PolygonPerimeter(B)) + 1.0;
		const std::string Case = "shard " + std::to_string(GetParam()) + " pair " + std::to_string(Pair);

		FBoostMultiPolygon Intersection;
		FBoostMultiPolygon Difference;
		FBoostMultiPolygon SymmetricDifference;
		FBoostMultiPolygon Union;
		bg::intersection(BoostA, BoostB, Intersection);
		bg::difference(BoostA, BoostB, Difference);
		bg::sym_difference(BoostA, BoostB, SymmetricDifference);
		bg::union_(BoostA, BoostB, Union);

		const double Intersect = TotalArea(BFUtils2D::IntersectPolygons(A, B));
		const double Subtract = TotalArea(BFUtils2D::SubtractPolygon(A, B));
		const double Xor = TotalArea(BFUtils2D::XorPolygons(A, B));
		const double OuterUnion = TotalArea(BFUtils2D::UnionTwoPolygons(A, B));
		double Covered = 0.0;
		for (const auto& Face : FBFBooleanEngine::Compute({A, B}, false))
		{
			Covered += Face.Value.empty() ? 0.0 : PolygonArea(Face.Key);
		}

		EXPECT_NEAR(Intersect, bg::area(Intersection), Band) << Case;
		EXPECT_NEAR(Subtract, bg::area(Difference), Band) << Case;
		EXPECT_NEAR(Xor, bg::area(SymmetricDifference), Band) << Case;
		EXPECT_NEAR(OuterUnion, FilledArea(Union), Band) << Case;
		EXPECT_NEAR(Covered, bg::area(Union), Band) << Case;
		// Union = A + B - Intersect, over the faces the inputs cover.
		EXPECT_NEAR(Covered, PolygonArea(A) + PolygonArea(B) - Intersect, Band) << Case;
		WorstRelative = std::max(WorstRelative, std::abs(Intersect - bg::area(Intersection)) / std::max(1.0, bg::area(Union)));
	}
	RecordProperty("WorstRelativeIntersectionError", std::to_string(WorstRelative));
}

INSTANTIATE_TEST_SUITE_P(Shards, BooleanOracleTest, testing::Range(0, NumShards));

void SetRunInSequence(bool bOn)
{
	IConsoleVariable* Variable = IConsoleManager::Get().FindConsoleVariable("bf.Debug.RunParallelForInSequence");
	ASSERT_NE(Variable, nullptr);
	ASSERT_TRUE(Variable->Set(bOn, ECVF_SetByConsole));
}

struct FFingerprint
{
	std::vector<FGuid> Guids;
	std::vector<std::vector<FVector2D>> Rings;
	std::vector<std::vector<FGuid>> Tags;

	bool operator==(const FFingerprint&) const = default;
};

FFingerprint Fingerprint(const FBFBooleanResult& Result)
{
	FFingerprint Print;
	for (const auto& Pair : Result)
	{
		Print.Guids.push_back(Pair.Key.Guid);
		Print.Rings.push_back(Pair.Key.Points);
		for (const FBFHoleRing2D& Hole : Pair.Key.Holes)
		{
			Print.Rings.push_back(Hole.Points);
		}
		Print.Tags.push_back(Pair.Value);
	}
	return Print;
}

// The same inputs give the same faces, ids and order in every call, whether the calls and the
// tagging inside them run in parallel or in sequence.
TEST(BooleanDeterminismTest, SameInputsGiveTheSameOutput)
{
	std::mt19937 Random(42);
	std::vector<std::vector<FBFPolygon2D>> Inputs;
	for (int32 Index = 0; Index < 24; ++Index)
	{
		std::vector<FBFPolygon2D> Set;
		for (uint32 Member = 0; Member < 6; ++Member)
		{
			std::uniform_real_distribution<double> Place(-600.0, 600.0);
			Set.push_back(RandomPolygon(Random, FVector2D(Place(Random), Place(Random)), Member + 1));
		}
		Inputs.push_back(std::move(Set));
	}
	// Two outlines of many points that cross a few times: few faces, but enough points for the
	// tagging to run in parallel.
	std::vector<std::vector<FVector2D>> Outlines(2);
	for (int32 Index = 0; Index < 4200; ++Index)
	{
		const double Angle = 2.0 * std::numbers::pi * Index / 4200.0;
		for (std::size_t Outline = 0; Outline < Outlines.size(); ++Outline)
		{
			const double Length = 5000.0 * (1.0 + 0.2 * std::sin(7.0 * Angle + static_cast<double>(Outline)));
			Outlines[Outline].emplace_back(3000.0 * static_cast<double>(Outline) + Length * std::cos(Angle), Length * std::sin(Angle));
		}
	}
	Inputs.push_back({MakePolygon({Outlines[0]}, 301), MakePolygon({Outlines[1]}, 302)});
	// A lattice of crossing bars: well over a hundred faces, enough for the tagging to run in parallel.
	std::vector<FBFPolygon2D> Lattice;
	for (uint32 Bar = 0; Bar < 8; ++Bar)
	{
		Lattice.push_back(MakePolygon({Rectangle(0, 100.0 * Bar, 1000, 100.0 * Bar + 60)}, 100 + Bar));
		Lattice.push_back(MakePolygon({Rectangle(100.0 * Bar, 0, 100.0 * Bar + 60, 1000)}, 200 + Bar));
	}
	Inputs.push_back(std::move(Lattice));
	auto RunAll = [&Inputs]() {
		std::vector<FFingerprint> Prints(Inputs.size());
		ParallelFor(static_cast<int32>(Inputs.size()), [&](int32 Index) {
			Prints[static_cast<std::size_t>(Index)] = Fingerprint(FBFBooleanEngine::Compute(Inputs[static_cast<std::size_t>(Index)], false));
		});
		return Prints;
	};
	SetRunInSequence(true);
	const std::vector<FFingerprint> InSequence = RunAll();
	SetRunInSequence(false);
	const std::vector<FFingerprint> InParallel = RunAll();
	const std::vector<FFingerprint> Again = RunAll();
	ASSERT_EQ(InSequence.size(), Inputs.size());
	for (std::size_t Index = 0; Index < Inputs.size(); ++Index)
	{
		EXPECT_FALSE(InSequence[Index].Guids.empty()) << Index;
		EXPECT_EQ(InSequence[Index], InParallel[Index]) << Index;
		EXPECT_EQ(InParallel[Index], Again[Index]) << Index;
	}
	EXPECT_GT(InSequence.back().Guids.size(), 100u);
	// Ids of one result are distinct.
	for (const FFingerprint& Print : InSequence)
	{
		TSet<FGuid> Distinct;
		for (const FGuid& Guid : Print.Guids)
		{
			Distinct.Add(Guid);
		}
		EXPECT_EQ(Distinct.Num(), static_cast<int32>(Print.Guids.size()));
	}
}
}
