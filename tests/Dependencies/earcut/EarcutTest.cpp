// The template interface (point and index types) and what triangles of valid polygons keep.
#include "Dependencies/earcut/earcut.hpp"
#include "tests/Dependencies/earcut/EarcutCases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace
{

struct LowerCasePoint
{
	double x;
	double y;
};

struct EnginePoint
{
	double X;
	double Y;
};

// A point that only a specialisation can read: coordinates stored y first.
struct SwappedPoint
{
	double Coordinates[2];
};

} // namespace

template <std::size_t I>
struct mapbox::util::nth<I, SwappedPoint>
{
	static double get(const SwappedPoint& Point)
	{
		return Point.Coordinates[1 - I];
	}
};

namespace
{

using earcut_tests::Polygon;

// An outline with a notch and a hole: enough for bridging and reflex corners.
const Polygon NotchedWithHole = {
	{{0, 0}, {80, 0}, {80, 80}, {50, 80}, {40, 40}, {30, 80}, {0, 80}},
	{{10, 10}, {20, 10}, {20, 20}, {10, 20}},
};

template <typename PointType, typename Make>
std::vector<std::vector<PointType>> convert(const Polygon& Rings, Make MakePoint)
{
	std::vector<std::vector<PointType>> Out;
	for (const auto& Ring : Rings)
	{
		Out.emplace_back();
		for (const auto& P : Ring)
		{
			Out.back().push_back(MakePoint(P[0], P[1]));
		}
	}
	return Out;
}

TEST(Earcut, EveryPointFormGivesTheSameTriangles)
{
	const std::vector<std::uint32_t> Expected = mapbox::earcut<std::uint32_t>(NotchedWithHole);
	ASSERT_EQ(Expected.size(), 3u * (7 + 4 + 2 - 2));

	EXPECT_EQ(mapbox::earcut(convert<std::pair<float, float>>(NotchedWithHole, [](double X, double Y)
				  { return std::pair<float, float>(static_cast<float>(X), static_cast<float>(Y)); })),
		Expected);
	EXPECT_EQ(mapbox::earcut(convert<std::vector<double>>(NotchedWithHole, [](double X, double Y)
				  { return std::vector<double>{X, Y}; })),
		Expected);
	EXPECT_EQ(mapbox::earcut(convert<LowerCasePoint>(NotchedWithHole, [](double X, double Y)
				  { return LowerCasePoint{X, Y}; })),
		Expected);
	EXPECT_EQ(mapbox::earcut(convert<EnginePoint>(NotchedWithHole, [](double X, double Y)
				  { return EnginePoint{X, Y}; })),
		Expected);
	EXPECT_EQ(mapbox::earcut(convert<SwappedPoint>(NotchedWithHole, [](double X, double Y)
				  { return SwappedPoint{{Y, X}}; })),
		Expected);
}

TEST(Earcut, IndexTypesHoldTheSameIndices)
{
	const std::vector<std::uint32_t> Wide = mapbox::earcut<std::uint32_t>(NotchedWithHole);
	const std::vector<std::uint16_t> Narrow = mapbox::earcut<std::uint16_t>(NotchedWithHole);
	const std::vector<std::size_t> Sizes = mapbox::earcut<std::size_t>(NotchedWithHole);
	ASSERT_EQ(Narrow.size(), Wide.size());
	ASSERT_EQ(Sizes.size(), Wide.size());
	for (std::size_t K = 0; K < Wide.size(); ++K)
	{
		EXPECT_EQ(Narrow[K], Wide[K]);
		EXPECT_EQ(Sizes[K], Wide[K]);
	}
}

double ring_area(const earcut_tests::Ring& Points)
{
	double Sum = 0;
	for (std::size_t I = 0, J = Points.size() - 1; I < Points.size(); J = I++)
	{
		Sum += Points[J][0] * Points[I][1] - Points[I][0] * Points[J][1];
	}
	return std::abs(Sum) / 2;
}

// Triangles of simple polygons tile them: counter-clockwise (y up) and adding up to the area
// of the outline less its holes, whichever way the rings were wound.
TEST(Earcut, TrianglesOfValidPolygonsTileThemCounterClockwise)
{
	const Polygon Reversed = {
		{{0, 80}, {30, 80}, {40, 40}, {50, 80}, {80, 80}, {80, 0}, {0, 0}},
		{{10, 20}, {20, 20}, {20, 10}, {10, 10}},
	};
	for (const Polygon& Rings : {NotchedWithHole, Reversed})
	{
		std::vector<earcut_tests::Point> Points;
		double Expected = 0;
		for (std::size_t R = 0; R < Rings.size(); ++R)
		{
			Points.insert(Points.end(), Rings[R].begin(), Rings[R].end());
			Expected += (R == 0 ? 1 : -1) * ring_area(Rings[R]);
		}
		const std::vector<std::uint32_t> Indices = mapbox::earcut(Rings);
		ASSERT_EQ(Indices.size() % 3, 0u);
		double Total = 0;
		for (std::size_t T = 0; T < Indices.size(); T += 3)
		{
			const auto& A = Points.at(Indices[T]);
			const auto& B = Points.at(Indices[T + 1]);
			const auto& C = Points.at(Indices[T + 2]);
			const double Cross = (B[0] - A[0]) * (C[1] - A[1]) - (B[1] - A[1]) * (C[0] - A[0]);
			EXPECT_GT(Cross, 0) << "triangle " << T / 3;
			Total += Cross / 2;
		}
		EXPECT_DOUBLE_EQ(Total, Expected);
	}
}

// Shapes that give no triangle or only some: answers, never a crash.
TEST(Earcut, DegenerateInputAnswersWithoutTriangles)
{
	const struct
	{
		const char* Name;
		Polygon Rings;
	} Cases[] = {
		{"no rings", {}},
		{"empty outline", {{}}},
		{"single point", {{{1, 1}}}},
		{"two points", {{{0, 0}, {1, 0}}}},
		{"collinear", {{{0, 0}, {1, 0}, {2, 0}, {3, 0}}}},
		{"all equal", {{{2, 2}, {2, 2}, {2, 2}}}},
		{"empty outline with a hole", {{}, {{0, 0}, {1, 0}, {0, 1}}}},
	};
	for (const auto& Case : Cases)
	{
		EXPECT_TRUE(mapbox::earcut(Case.Rings).empty()) << Case.Name;
	}

	// Empty holes are skipped.
	const Polygon EmptyHole = {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {}, {}};
	EXPECT_EQ(mapbox::earcut(EmptyHole).size(), 6u);
}

// A search that stops at a triangle has met the triangles of the full triangulation before it, in
// their order; one that never stops meets all of them.
TEST(Earcut, SearchMeetsTheTrianglesOfTheFullTriangulationInOrder)
{
	for (const earcut_tests::EarcutCase& Case : earcut_tests::make_earcut_cases())
	{
		const std::vector<std::uint32_t> Full = mapbox::earcut<std::uint32_t>(Case.Rings);
		const std::size_t Count = Full.size() / 3;
		const std::size_t Stops[] = {0, 1, Count / 2, Count == 0 ? 0 : Count - 1, Count};
		for (const std::size_t Stop : Stops)
		{
			std::vector<std::uint32_t> Met;
			const bool bStopped = mapbox::earcut_until(Case.Rings, [&Met, Stop](std::uint32_t A, std::uint32_t B, std::uint32_t C) {
				Met.insert(Met.end(), {A, B, C});
				return Met.size() / 3 == Stop + 1;
			});
			const std::size_t Expected = std::min(Stop + 1, Count);
			EXPECT_EQ(bStopped, Stop < Count) << Case.Name << ", stop " << Stop;
			EXPECT_EQ(Met, std::vector<std::uint32_t>(Full.begin(), Full.begin() + static_cast<std::ptrdiff_t>(3 * Expected)))
				<< Case.Name << ", stop " << Stop;
		}
	}
}

} // namespace
