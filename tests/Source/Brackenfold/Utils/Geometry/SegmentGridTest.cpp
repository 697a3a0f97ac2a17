// The segment grid against a scan of every segment: each segment within the reach of a query point
// is among the grid's answer, which keeps list order; segments the grid cannot place and points
// that are not finite are answered too.
#include "Source/Brackenfold/Utils/Geometry/BFSegmentGrid.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"
#include "tests/Dependencies/CaseRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace
{
	using FSegments = std::vector<std::pair<FVector2D, FVector2D>>;

	std::vector<int32> ScanWithin(const FSegments& Segments, const FVector2D& Point, double Reach)
	{
		std::vector<int32> Found;
		for (std::size_t Index = 0; Index < Segments.size(); ++Index)
		{
			if (BFUtils2D::DistanceToSegment(Point, Segments[Index].first, Segments[Index].second) <= Reach)
			{
				Found.push_back(static_cast<int32>(Index));
			}
		}
		return Found;
	}
}

TEST(SegmentGrid, EverySegmentWithinReachIsAnsweredInListOrder)
{
	case_random::CaseRandom Random(20261220);
	FSegments Segments;
	for (int32 Index = 0; Index < 400; ++Index)
	{
		const FVector2D Start(Random.uniform(-1000, 1000), Random.uniform(-1000, 1000));
		const FVector2D Along = Index % 3 == 0 ? FVector2D(Random.uniform(-5, 5), Random.uniform(-5, 5))
											   : FVector2D(Random.uniform(-400, 400), Random.uniform(-400, 400));
		Segments.emplace_back(Start, Start + Along);
	}
	Segments.emplace_back(FVector2D(-1e12, 0), FVector2D(1e12, 0));
	Segments.emplace_back(FVector2D(std::numeric_limits<double>::quiet_NaN(), 0), FVector2D(0, 0));
	const FBFSegmentGrid Grid(Segments, 1.0, 128.0);
	for (int32 Query = 0; Query < 2000; ++Query)
	{
		// Half the points on a segment's end or middle, where the search matters.
		const auto& Near = Segments[static_cast<std::size_t>(Query) % 400];
		const FVector2D Point = Query % 2 == 0 ? (Near.first + Near.second) * 0.5 + FVector2D(Random.uniform(-1, 1), Random.uniform(-1, 1))
											   : FVector2D(Random.uniform(-1500, 1500), Random.uniform(-1500, 1500));
		const std::vector<int32> Answer = Grid.Query(Point);
		EXPECT_TRUE(std::is_sorted(Answer.begin(), Answer.end()));
		EXPECT_EQ(std::adjacent_find(Answer.begin(), Answer.end()), Answer.end());
		for (const int32 Within : ScanWithin(Segments, Point, 1.0))
		{
			EXPECT_TRUE(std::binary_search(Answer.begin(), Answer.end(), Within)) << Within << " at " << Point.X << ", " << Point.Y;
		}
		EXPECT_TRUE(std::binary_search(Answer.begin(), Answer.end(), 400)) << "a segment over too many cells is always answered";
		EXPECT_TRUE(std::binary_search(Answer.begin(), Answer.end(), 401)) << "a segment that is not finite is always answered";
	}
	EXPECT_EQ(Grid.Query(FVector2D(std::numeric_limits<double>::infinity(), 0)).size(), Segments.size());
}
