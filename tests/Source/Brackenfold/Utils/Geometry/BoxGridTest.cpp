// The box grid against two references on random box sets: the grid that lists every box in a hash
// map of cell lists and sorts each answer (which must give the very same answers), and a scan of
// every box (whose meeting boxes must all be answered). The sets mix small, large, degenerate,
// duplicate and unplaceable boxes, and clusters far apart, where cells share buckets.
#include "Source/Brackenfold/Utils/Geometry/BFBoxGrid.h"
#include "Source/Brackenfold/Utils/Geometry/BFGridCells.h"
#include "tests/Dependencies/CaseRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <limits>
#include <unordered_map>

namespace
{
	constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
	constexpr double Infinity = std::numeric_limits<double>::infinity();

	// Every box listed under each of its cells (at most 64, else in every answer); an answer is
	// the listed boxes of the query's cells (at most 4096, else every box), sorted and merged.
	class FCellListGrid
	{
	public:
		FCellListGrid(const std::vector<FBox2D>& Boxes, double InCellSize)
			: CellSize(InCellSize)
		{
			for (int32 Index = 0; Index < static_cast<int32>(Boxes.size()); ++Index)
			{
				int64 Left, Bottom, Right, Top;
				// A refused box goes to Unplaced and into no cell, so each index is in exactly one
				// of the two places. Both are filled in ascending index order, which Query relies
				// on when merging.
				if (!RangeOf(Boxes[static_cast<std::size_t>(Index)], 64, Left, Bottom, Right, Top))
				{
					Unplaced.push_back(Index);
					continue;
				}
				for (int64 X = Left; X <= Right; ++X)
				{
					for (int64 Y = Bottom; Y <= Top; ++Y)
					{
						Cells[BFGridCells::CellKey(X, Y)].push_back(Index);
					}
				}
			}
			NumBoxes = static_cast<int32>(Boxes.size());
		}

		// The answer holds candidates by cell, so it may include boxes that do not meet the query
		// itself. It ascends without repeats, which allows a direct comparison with the grid under
		// test.
		std::vector<int32> Query(const FBox2D& Box) const
		{
			std::vector<int32> Found;
			int64 Left, Bottom, Right, Top;
			if (!RangeOf(Box, 4096, Left, Bottom, Right, Top))
			{
				for (int32 Index = 0; Index < NumBoxes; ++Index)
				{
					Found.push_back(Index);
				}
				return Found;
			}
			for (int64 X = Left; X <= Right; ++X)
			{
				for (int64 Y = Bottom; Y <= Top; ++Y)
				{
					// A cell that no box covers has no entry, so looking it up with find keeps the
					// method const and skips it.
					const auto Cell = Cells.find(BFGridCells::CellKey(X, Y));
					if (Cell != Cells.end())
					{
						Found.insert(Found.end(), Cell->second.begin(), Cell->second.end());
					}
				}
			}
			// A box covering several of the queried cells is collected once for each: 4, 2, 4
			// becomes 2, 4. Sorting must come first because unique drops only adjacent repeats.
			std::sort(Found.begin(), Found.end());
			Found.erase(std::unique(Found.begin(), Found.end()), Found.end());
			std::vector<int32> Merged;
			// Both inputs ascend and share no index, so the merged list needs no further sorting
			// or removal of repeats.
			std::merge(Found.begin(), Found.end(), Unplaced.begin(), Unplaced.end(), std::back_inserter(Merged));
			return Merged;
		}

	private:
		// Gives the inclusive cell range of a box, or false when it has none or covers more than
		// MaxCells. The outputs may be only partly set on false, so callers must not read them
		// then. Cells -1 to 2 by 0 to 1 count as 4 * 2 = 8.
		bool RangeOf(const FBox2D& Box, int64 MaxCells, int64& Left, int64& Bottom, int64& Right, int64& Top) const
		{
			const bool bFinite = std::isfinite(Box.Min.X) && std::isfinite(Box.Min.Y) && std::isfinite(Box.Max.X) && std::isfinite(Box.Max.Y);
			return Box.bIsValid && bFinite && Box.Min.X <= Box.Max.X && Box.Min.Y <= Box.Max.Y
				&& BFGridCells::CellOf(CellSize, Box.Min.X, Left) && BFGridCells::CellOf(CellSize, Box.Max.X, Right)
				&& BFGridCells::CellOf(CellSize, Box.Min.Y, Bottom) && BFGridCells::CellOf(CellSize, Box.Max.Y, Top)
				&& (Right - Left + 1) * (Top - Bottom + 1) <= MaxCells;
		}

		double CellSize;
		int32 NumBoxes = 0;
		std::unordered_map<uint64, std::vector<int32>> Cells;
		// Indices of the boxes that belong to every answer, ascending.
		std::vector<int32> Unplaced;
	};

	// Sides that only touch count as meeting. A NaN side makes its comparison false, so such a box
	// meets nothing, whereas an inverted box can still meet a query and must then be answered.
	bool Meet(const FBox2D& A, const FBox2D& B)
	{
		return A.bIsValid && B.bIsValid && A.Min.X <= B.Max.X && B.Min.X <= A.Max.X && A.Min.Y <= B.Max.Y && B.Min.Y <= A.Max.Y;
	}

	// The extents are never negative, so the box is never inverted, though it may be very thin.
	FBox2D RandomBox(case_random::CaseRandom& Random, double Spread, double Size)
	{
		const FVector2D Min(Random.uniform(-Spread, Spread), Random.uniform(-Spread, Spread));
		return FBox2D(Min, Min + FVector2D(Random.uniform(0, Size), Random.uniform(0, Size)));
	}

	struct FBoxSet
	{
		const char* Name;
		int32 Small;
		double Spread;
		double SmallSize;
		int32 Large;
		double LargeSize;
		// Zero-width boxes, points, repeats of earlier boxes, and boxes that are invalid, not
		// finite or inverted.
		bool bOddBoxes;
		// A second cluster this far away, so the grid's span is mostly empty.
		double FarCluster;
		// 0: the typical box's width.
		double CellSize;
	};

	std::vector<FBox2D> MakeBoxes(const FBoxSet& Set, case_random::CaseRandom& Random)
	{
		std::vector<FBox2D> Boxes;
		for (int32 Index = 0; Index < Set.Small; ++Index)
		{
			FBox2D Box = RandomBox(Random, Set.Spread, Set.SmallSize);
			// Odd indices move to the second cluster; the large and odd boxes added below stay
			// around the origin.
			if (Set.FarCluster > 0.0 && Index % 2 == 1)
			{
				Box = Box.ShiftBy(FVector2D(Set.FarCluster, -Set.FarCluster));
			}
			Boxes.push_back(Box);
			// Adds a point, a zero-width box and a repeat of some box already in the list. With
			// 400 small boxes this happens 58 times and adds 174. Index 0 alone leaves four boxes,
			// enough for the fixed insert positions further down.
			if (Set.bOddBoxes && Index % 7 == 0)
			{
				const FVector2D At(Random.uniform(-Set.Spread, Set.Spread), Random.uniform(-Set.Spread, Set.Spread));
				Boxes.push_back(FBox2D(At, At));
				Boxes.push_back(FBox2D(At, At + FVector2D(0, Set.SmallSize)));
				Boxes.push_back(Boxes[static_cast<std::size_t>(Random.integer(0, static_cast<int64>(Boxes.size()) - 1))]);
			}
		}
		for (int32 Index = 0; Index < Set.Large; ++Index)
		{
			// Random positions mix the indices of large and small boxes, so the order of an answer
			// is really put to the test.
			Boxes.insert(Boxes.begin() + Random.integer(0, static_cast<int64>(Boxes.size())), RandomBox(Random, Set.Spread, Set.LargeSize));
		}
		if (Set.bOddBoxes)
		{
			Boxes.insert(Boxes.begin() + 3, FBox2D());
			Boxes.push_back(FBox2D(FVector2D(NaN, 0), FVector2D(1, 1)));
			Boxes.push_back(FBox2D(FVector2D(0, 0), FVector2D(Infinity, 1)));
			Boxes.insert(Boxes.begin() + 5, FBox2D(FVector2D(5, 5), FVector2D(1, 1)));
			// Finite and the right way round, yet far too large for the cell limit, so it has to
			// turn up in every answer.
			Boxes.push_back(FBox2D(FVector2D(-1e300, -1e300), FVector2D(1e300, 1e300)));
		}
		return Boxes;
	}
}

TEST(BoxGrid, AnswersAreThoseOfTheCellListsAndHoldEveryMeetingBox)
{
	// The values follow the field order of FBoxSet: name, small count, spread, small size, large
	// count, large size, odd boxes, far cluster, cell size.
	const FBoxSet Sets[] = {
		{"small boxes", 600, 2000, 60, 0, 0, false, 0, 0},
		{"small and large boxes", 500, 2000, 40, 40, 1500, false, 0, 0},
		{"odd boxes", 400, 1000, 50, 10, 800, true, 0, 0},
		{"odd boxes in small cells", 400, 1000, 50, 10, 800, true, 0, 40},
		{"far clusters", 400, 500, 30, 5, 200, false, 1e7, 0},
		{"odd boxes in far clusters", 400, 500, 30, 5, 200, true, 1e7, 25},
		{"cells much smaller than the boxes", 300, 1000, 200, 20, 900, false, 0, 15},
		{"a few boxes", 3, 100, 50, 0, 0, false, 0, 0},
		{"no boxes", 0, 100, 50, 0, 0, false, 0, 0},
	};
	case_random::CaseRandom Random(20261230);
	for (const FBoxSet& Set : Sets)
	{
		SCOPED_TRACE(Set.Name);
		const std::vector<FBox2D> Boxes = MakeBoxes(Set, Random);
		// Both grids must use the same cell size. Answers depend on shared cells rather than exact
		// overlap, so another size would give other candidates and break the exact comparison.
		const double CellSize = Set.CellSize > 0.0 ? Set.CellSize : FBFBoxGrid::TypicalCellSize(Boxes);
		const FBFBoxGrid Grid(Boxes, CellSize);
		const FCellListGrid Reference(Boxes, CellSize);
		EXPECT_EQ(Grid.Num(), static_cast<int32>(Boxes.size()));

		std::vector<FBox2D> Queries;
		for (int32 Index = 0; Index < 300; ++Index)
		{
			// Positions reach a fifth beyond the spread, so some queries fall past the boxes. One
			// in ten may be as wide as the spread, the others at most twice a small box.
			Queries.push_back(RandomBox(Random, Set.Spread * 1.2, Index % 10 == 0 ? Set.Spread : Set.SmallSize * 2));
		}
		// Every box asks about itself, as the face tree does.
		Queries.insert(Queries.end(), Boxes.begin(), Boxes.end());
		// Aimed at the second cluster; without one it is simply the box from (0, 0) to (100, 100).
		Queries.push_back(FBox2D(FVector2D(Set.FarCluster, -Set.FarCluster), FVector2D(Set.FarCluster, -Set.FarCluster) + FVector2D(100, 100)));
		// This query and the next have no cell range, the one after covers too many cells, and the
		// last is a single point far from both clusters.
		Queries.push_back(FBox2D());
		Queries.push_back(FBox2D(FVector2D(NaN, 0), FVector2D(0, 0)));
		Queries.push_back(FBox2D(FVector2D(-1e9, -1e9), FVector2D(1e9, 1e9)));
		Queries.push_back(FBox2D(FVector2D(1e15, 1e15), FVector2D(1e15, 1e15)));

		std::vector<int32> Answer;
		for (const FBox2D& Query : Queries)
		{
			// Answer is reused from query to query, so the call has to replace the old contents;
			// appending would fail the comparison.
			Grid.Query(Query, Answer);
			ASSERT_EQ(Answer, Reference.Query(Query)) << "query " << Query.Min.X << ", " << Query.Min.Y << " to " << Query.Max.X << ", " << Query.Max.Y;
			for (int32 Index = 0; Index < static_cast<int32>(Boxes.size()); ++Index)
			{
				// Checked one way only: a box that meets the query must be listed, but a listed
				// box need not meet it. The binary search relies on the ascending order
				// established by the comparison above.
				if (Meet(Boxes[static_cast<std::size_t>(Index)], Query))
				{
					ASSERT_TRUE(std::binary_search(Answer.begin(), Answer.end(), Index)) << "box " << Index << " meets the query";
				}
			}
		}
		EXPECT_EQ(Grid.Query(Queries.front()), Reference.Query(Queries.front())) << "the answer by value";
	}
}

TEST(BoxGrid, AnEmptyGridAnswersNothingAndAnUnplaceableQueryEveryBox)
{
	const FBFBoxGrid Empty;
	EXPECT_TRUE(Empty.Query(FBox2D(FVector2D(0, 0), FVector2D(1, 1))).empty());
	// Even a query answered with every box finds nothing here, as there are no boxes.
	EXPECT_TRUE(Empty.Query(FBox2D()).empty());
	const std::vector<FBox2D> Boxes = {FBox2D(FVector2D(0, 0), FVector2D(1, 1)), FBox2D(FVector2D(50, 50), FVector2D(51, 51))};
	const FBFBoxGrid Grid(Boxes);
	EXPECT_EQ(Grid.Query(FBox2D()), (std::vector<int32>{0, 1}));
	EXPECT_EQ(Grid.Query(FBox2D(FVector2D(0.5, 0.5), FVector2D(0.7, 0.7))), (std::vector<int32>{0}));
	// The query lies in the gap between the two boxes and shares no cell with either, so not even
	// a candidate comes back.
	EXPECT_TRUE(Grid.Query(FBox2D(FVector2D(20, 20), FVector2D(21, 21))).empty());
}
