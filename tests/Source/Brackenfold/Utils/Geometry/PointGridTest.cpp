// The point grid against a scan of every point: the same points strictly inside each box, in list
// order, for small and cell-sized boxes, boxes over too many cells and boxes that are not finite.
#include "Source/Brackenfold/Utils/Geometry/BFPointGrid.h"
#include "tests/Dependencies/CaseRandom.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
	std::vector<int32> ScanInside(const std::vector<FVector2D>& Points, const FBox2D& Box)
	{
		std::vector<int32> Found;
		for (std::size_t Index = 0; Index < Points.size(); ++Index)
		{
			if (Box.IsInside(Points[Index]))
			{
				Found.push_back(static_cast<int32>(Index));
			}
		}
		return Found;
	}
}

TEST(PointGrid, AnswersThePointsInsideEachBoxInListOrder)
{
	case_random::CaseRandom Random(20261220);
	std::vector<FVector2D> Points;
	for (int32 Index = 0; Index < 2000; ++Index)
	{
		// Points on a coarse lattice too, so that some lie on cell sides and box sides.
		Points.push_back(Index % 4 == 0 ? FVector2D(64.0 * static_cast<double>(Random.integer(-20, 20)), 64.0 * static_cast<double>(Random.integer(-20, 20)))
										: FVector2D(Random.uniform(-1500, 1500), Random.uniform(-1500, 1500)));
	}
	Points.emplace_back(std::numeric_limits<double>::quiet_NaN(), 0.0);
	Points.emplace_back(std::numeric_limits<double>::infinity(), 0.0);
	const FBFPointGrid Grid(Points, 64.0);
	const double Inf = std::numeric_limits<double>::infinity();
	std::vector<FBox2D> Boxes = {
		FBox2D(FVector2D(-1e12, -1e12), FVector2D(1e12, 1e12)),
		FBox2D(FVector2D(-Inf, -10), FVector2D(Inf, 10)),
		FBox2D(FVector2D(0, 0), FVector2D(64, 64)),
		FBox2D(FVector2D(10, 10), FVector2D(-10, -10)),
	};
	for (int32 Query = 0; Query < 500; ++Query)
	{
		const FVector2D Corner(Random.uniform(-1600, 1600), Random.uniform(-1600, 1600));
		const FVector2D Size = Query % 2 == 0 ? FVector2D(Random.uniform(0, 10), Random.uniform(0, 10))
											  : FVector2D(Random.uniform(0, 1200), Random.uniform(0, 1200));
		Boxes.emplace_back(Corner, Corner + Size);
	}
	for (const FBox2D& Box : Boxes)
	{
		EXPECT_EQ(Grid.Inside(Box), ScanInside(Points, Box)) << Box.Min.X << ", " << Box.Min.Y << " to " << Box.Max.X << ", " << Box.Max.Y;
	}
}
