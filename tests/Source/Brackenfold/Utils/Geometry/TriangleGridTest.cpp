// The triangle grid, with cells and without, against a plain scan of every triangle with the same
// point-in-triangle test: all must give the same answer for every point, near edges, far away,
// and for triangles and points the grid cannot place.
#include "TriangleTestSupport.h"

#include "Source/Brackenfold/Utils/Geometry/BFPolygonView.h"
#include "Source/Brackenfold/Utils/Geometry/BFTriangleGrid.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"
#include "tests/Dependencies/CaseRandom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace
{
using namespace TriangleTest;

void ExpectSameAsScan(const std::vector<FVector2D>& Points, const std::vector<uint32>& Indices, const std::vector<FVector2D>& Queries)
{
	// With cells, and without, where each triangle is passed over by its box alone.
	const FBFTriangleGrid Grid(Points, Indices);
	const FBFTriangleGrid Boxes(Points, Indices, /*bWithCells=*/false);
	for (const FVector2D& Query : Queries)
	{
		const bool bScan = ScanContains(Points, Indices, Query);
		EXPECT_EQ(Grid.AnyContains(Query), bScan) << Query.X << ", " << Query.Y;
		EXPECT_EQ(Boxes.AnyContains(Query), bScan) << "without cells: " << Query.X << ", " << Query.Y;
	}
}

TEST(TriangleGridTest, AnswersAsAScanOfEveryTriangle)
{
	case_random::CaseRandom Random(0x7219);
	for (const int32 Count : {5, 40, 300, 3000})
	{
		const double Radius = 10.0 * Count;
		const std::vector<FVector2D> Ring = WavyRing(Random, Count, Radius);
		const std::vector<uint32> Indices = FBFPolygonView(Ring).Triangulate();
		const std::vector<FVector2D> Queries = QueriesAround(Random, Ring, Radius);
		ExpectSameAsScan(Ring, Indices, Queries);
	}
}

TEST(TriangleGridTest, TrianglesAndPointsTheGridCannotPlace)
{
	case_random::CaseRandom Random(0x7220);
	const double NaN = std::numeric_limits<double>::quiet_NaN();
	// Many ordinary triangles so the grid is used, then a flat one, a point-like one, one with a
	// corner that is not a number, one over the whole field and one naming a point past the end.
	std::vector<FVector2D> Points;
	std::vector<uint32> Indices;
	for (int32 Triangle = 0; Triangle < 100; ++Triangle)
	{
		const FVector2D Corner(Random.uniform(0, 1000), Random.uniform(0, 1000));
		for (const FVector2D& Offset : {FVector2D(0, 0), FVector2D(20, 0), FVector2D(0, 20)})
		{
			Indices.push_back(static_cast<uint32>(Points.size()));
			Points.push_back(Corner + Offset);
		}
	}
	const std::vector<std::vector<FVector2D>> Special = {{FVector2D(-500, -500), FVector2D(0, 0), FVector2D(500, 500)},
		{FVector2D(1500, 100), FVector2D(1500, 100), FVector2D(1500, 100)}, {FVector2D(NaN, 0), FVector2D(10, 10), FVector2D(0, 10)},
		{FVector2D(-3000, -3000), FVector2D(3000, -3000), FVector2D(0, 3000)}};
	for (const std::vector<FVector2D>& Triangle : Special)
	{
		for (const FVector2D& Corner : Triangle)
		{
			Indices.push_back(static_cast<uint32>(Points.size()));
			Points.push_back(Corner);
		}
	}
	Indices.insert(Indices.end(), {0u, 1u, static_cast<uint32>(Points.size())});

	std::vector<FVector2D> Queries = {FVector2D(NaN, NaN), FVector2D(NaN, 5), FVector2D(-800, -800), FVector2D(1500.5, 100),
		FVector2D(1e12, 1e12), FVector2D(5000, 0), FVector2D(-2999, -2999.5)};
	for (int32 Query = 0; Query < 2000; ++Query)
	{
		Queries.emplace_back(Random.uniform(-3500, 3500), Random.uniform(-3500, 3500));
	}
	ExpectSameAsScan(Points, Indices, Queries);
	// Without the triangle over the whole field, far points meet nothing.
	Points.resize(Points.size() - 3);
	Indices.resize(Indices.size() - 6);
	Indices.insert(Indices.end(), {0u, 1u, 2u});
	ExpectSameAsScan(Points, Indices, Queries);
	ExpectSameAsScan({}, {}, Queries);
}
}
