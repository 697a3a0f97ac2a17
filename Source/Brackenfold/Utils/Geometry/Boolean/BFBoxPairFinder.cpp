/*
 * Finds the pairs of boxes that overlap and returns them as packed edge pairs, smaller edge first,
 * in ascending order. Boxes with finite coordinates are entered into a uniform grid and compared
 * within shared cells, while boxes that cover many cells are kept in a separate list and scanned.
 * If any coordinate is not finite, a sweep along x does the work instead. The grid search expects
 * the boxes by ascending edge, and with many boxes it runs on several threads. The working arrays
 * belong to the finder and are reused, so one finder serves one call at a time.
 */
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFBoxPairFinder.h"

#include "Platform/Tasks/ParallelFor.h"
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFIndexHashMap.h"

#include <algorithm>
#include <cmath>

namespace
{
using FBox = FBFBoxPairFinder::FBox;

// A box covering more cells than this is met by a scan of the others instead.
constexpr int64 MaxCellsPerBox = 16;

// From twice this many boxes the search runs on several threads, in at most MaxTasks runs.
constexpr int32 BoxesPerTask = 2048;
constexpr int32 MaxTasks = 16;

// Infinity and NaN cannot be converted to a cell index, so one such value sends the whole set to
// the sweep.
bool IsFinite(const FBox& Box)
{
	return std::isfinite(Box.MinX) && std::isfinite(Box.MinY) && std::isfinite(Box.MaxX) && std::isfinite(Box.MaxY);
}

// Boxes that merely touch count as overlapping.
bool Overlap(const FBox& P, const FBox& Q)
{
	return P.MinX <= Q.MaxX && Q.MinX <= P.MaxX && P.MinY <= Q.MaxY && Q.MinY <= P.MaxY;
}

// The grid over the boxes' extent: cells about one typical box wide, at most a few per box.
struct FGrid
{
	double MinX = 0.0;
	double MinY = 0.0;
	double CellSize = 1.0;
	double CellsPerUnit = 1.0;
	int32 NumX = 1;
	int32 NumY = 1;

	// Needs at least one box, since it reads the first; Find returns early for fewer than two.
	explicit FGrid(const std::vector<FBox>& Boxes)
	{
		double MaxX = Boxes.front().MaxX;
		double MaxY = Boxes.front().MaxY;
		MinX = Boxes.front().MinX;
		MinY = Boxes.front().MinY;
		double SizeSum = 0.0;
		for (const FBox& Box : Boxes)
		{
			MinX = std::min(MinX, Box.MinX);
			MinY = std::min(MinY, Box.MinY);
			MaxX = std::max(MaxX, Box.MaxX);
			MaxY = std::max(MaxY, Box.MaxY);
			SizeSum += std::max(Box.MaxX - Box.MinX, Box.MaxY - Box.MinY);
		}
		const double Width = MaxX - MinX;
		const double Height = MaxY - MinY;
		// The lower limit keeps the divisions below valid when all boxes are points.
		CellSize = std::max(SizeSum / static_cast<double>(Boxes.size()), 1e-9);
		const double MaxCells = 2.0 * static_cast<double>(Boxes.size()) + 64.0;
		const double Cells = (Width / CellSize + 1.0) * (Height / CellSize + 1.0);
		if (Cells > MaxCells)
		{
			// The square root spreads the reduction over both axes: with four times too many
			// cells, the cell size doubles and each axis has about half as many.
			CellSize *= std::sqrt(Cells / MaxCells);
		}
		CellsPerUnit = 1.0 / CellSize;
		NumX = static_cast<int32>(Width / CellSize) + 1;
		NumY = static_cast<int32>(Height / CellSize) + 1;
	}

	// Monotone in the coordinate, so boxes that overlap share a cell.
	[[nodiscard]] int32 Column(double X) const { return std::clamp(static_cast<int32>((X - MinX) * CellsPerUnit), 0, NumX - 1); }
	[[nodiscard]] int32 Row(double Y) const { return std::clamp(static_cast<int32>((Y - MinY) * CellsPerUnit), 0, NumY - 1); }
};
}

void FBFBoxPairFinder::Find(std::vector<FBox>& Boxes, std::vector<uint64>& OutPairs)
{
	OutPairs.clear();
	NumBoxTests = 0;
	if (Boxes.size() < 2)
	{
		return;
	}
	if (std::all_of(Boxes.begin(), Boxes.end(), IsFinite))
	{
		FindByCells(Boxes, OutPairs);
	}
	else
	{
		FindBySweep(Boxes, OutPairs);
	}
}

void FBFBoxPairFinder::FindBySweep(std::vector<FBox>& Boxes, std::vector<uint64>& OutPairs)
{
	// Reorders the caller's boxes. The edge index breaks ties, so the order is fully determined.
	std::sort(Boxes.begin(), Boxes.end(), [](const FBox& X, const FBox& Y) { return X.MinX < Y.MinX || (X.MinX == Y.MinX && X.Edge < Y.Edge); });
	const std::size_t NumBoxes = Boxes.size();
	for (std::size_t First = 0; First < NumBoxes; ++First)
	{
		const FBox Box = Boxes[First];
		for (std::size_t Second = First + 1; Second < NumBoxes; ++Second)
		{
			const FBox& Other = Boxes[Second];
			if (Other.MinX > Box.MaxX)
			{
				break;
			}
			++NumBoxTests;
			if (Box.MinY <= Other.MaxY && Other.MinY <= Box.MaxY)
			{
				OutPairs.push_back(FBFIndexHashMap::PackPair(std::min(Box.Edge, Other.Edge), std::max(Box.Edge, Other.Edge)));
			}
		}
	}
	// The sweep finds pairs by position; sorting gives them the same order as the grid search.
	std::sort(OutPairs.begin(), OutPairs.end());
}

void FBFBoxPairFinder::FindByCells(const std::vector<FBox>& Boxes, std::vector<uint64>& OutPairs)
{
	const FGrid Grid(Boxes);
	const int32 NumBoxes = static_cast<int32>(Boxes.size());
	const std::size_t NumCells = static_cast<std::size_t>(Grid.NumX) * static_cast<std::size_t>(Grid.NumY);
	Ranges.resize(Boxes.size());
	Wide.clear();
	// Counts are stored one place on, so the running sum below turns them into starts. Counts of
	// 2, 0 and 3 become 0, 2, 2, 5: cell 2 holds the entries 2 to 4.
	CellStarts.assign(NumCells + 1, 0);
	for (int32 Index = 0; Index < NumBoxes; ++Index)
	{
		const FBox& Box = Boxes[static_cast<std::size_t>(Index)];
		FCellRange& Range = Ranges[static_cast<std::size_t>(Index)];
		Range = FCellRange{Grid.Column(Box.MinX), Grid.Row(Box.MinY), Grid.Column(Box.MaxX), Grid.Row(Box.MaxY)};
		// A box of 4 by 4 cells still goes into the grid; one of 17 by 1 does not.
		if (static_cast<int64>(Range.MaxX - Range.MinX + 1) * (Range.MaxY - Range.MinY + 1) > MaxCellsPerBox)
		{
			// INDEX_NONE marks a wide box in the later passes; a real column is at least 0. Wide
			// is filled in box order and so ascends by edge, as the binary search below needs.
			Range.MinX = INDEX_NONE;
			Wide.push_back(Box);
			continue;
		}
		for (int32 Row = Range.MinY; Row <= Range.MaxY; ++Row)
		{
			for (int32 Column = Range.MinX; Column <= Range.MaxX; ++Column)
			{
				++CellStarts[static_cast<std::size_t>(Row) * Grid.NumX + Column + 1];
			}
		}
	}
	for (std::size_t Cell = 0; Cell < NumCells; ++Cell)
	{
		CellStarts[Cell + 1] += CellStarts[Cell];
	}
	CellBoxes.resize(static_cast<std::size_t>(CellStarts[NumCells]));
	// Filled in box order, so each cell lists its boxes by ascending edge; CellStarts[c] ends at
	// the end of cell c - 1 while filling and is shifted back afterwards.
	for (int32 Index = 0; Index < NumBoxes; ++Index)
	{
		const FCellRange& Range = Ranges[static_cast<std::size_t>(Index)];
		if (Range.MinX == INDEX_NONE)
		{
			continue;
		}
		for (int32 Row = Range.MinY; Row <= Range.MaxY; ++Row)
		{
			for (int32 Column = Range.MinX; Column <= Range.MaxX; ++Column)
			{
				CellBoxes[static_cast<std::size_t>(CellStarts[static_cast<std::size_t>(Row) * Grid.NumX + Column]++)] =
					Boxes[static_cast<std::size_t>(Index)];
			}
		}
	}
	// Runs downwards so that each value is read before it is overwritten. In the example above,
	// filling leaves 2, 2, 5, 5, and the shift restores 0, 2, 2, 5.
	for (std::size_t Cell = NumCells; Cell > 0; --Cell)
	{
		CellStarts[Cell] = CellStarts[Cell - 1];
	}
	CellStarts[0] = 0;

	// The pairs of one box with the boxes after it, by ascending edge, onto Out.
	auto FindPairsOf = [&](int32 Index, std::vector<int32>& Found, std::vector<uint64>& Out, int64& Tests) {
		const FBox& Box = Boxes[static_cast<std::size_t>(Index)];
		const FCellRange& Range = Ranges[static_cast<std::size_t>(Index)];
		Found.clear();
		// A wide box is compared with all boxes after it, wide or not. Its pairs with earlier
		// boxes are found from their side, so no pair comes twice.
		if (Range.MinX == INDEX_NONE)
		{
			Tests += NumBoxes - Index - 1;
			for (int32 Other = Index + 1; Other < NumBoxes; ++Other)
			{
				if (Overlap(Box, Boxes[static_cast<std::size_t>(Other)]))
				{
					Found.push_back(Boxes[static_cast<std::size_t>(Other)].Edge);
				}
			}
		}
		else
		{
			for (int32 Row = Range.MinY; Row <= Range.MaxY; ++Row)
			{
				for (int32 Column = Range.MinX; Column <= Range.MaxX; ++Column)
				{
					const std::size_t Cell = static_cast<std::size_t>(Row) * Grid.NumX + Column;
					// The cell's boxes after this one, from its end down. Two boxes share every
					// cell of their overlap: the pair counts in the cell of the overlap's low corner.
					const FBox* Begin = CellBoxes.data() + CellStarts[Cell];
					// The cell's boxes ascend by edge, so the walk can stop at the first one that
					// is not after this box.
					for (const FBox* Other = CellBoxes.data() + CellStarts[Cell + 1]; Other != Begin && (Other - 1)->Edge > Box.Edge;)
					{
						--Other;
						++Tests;
						// If two boxes overlap across columns 3 and 4 of one row, the pair is met
						// in both cells but its low corner lies in column 3, so it is kept there
						// alone.
						if (Overlap(Box, *Other) && Grid.Column(std::max(Box.MinX, Other->MinX)) == Column
							&& Grid.Row(std::max(Box.MinY, Other->MinY)) == Row)
						{
							Found.push_back(Other->Edge);
						}
					}
				}
			}
			// Wide boxes are in no cell, so those with a higher edge are tested separately.
			for (auto Other = std::upper_bound(Wide.begin(), Wide.end(), Box.Edge, [](int32 Edge, const FBox& X) { return Edge < X.Edge; });
				 Other != Wide.end(); ++Other)
			{
				++Tests;
				if (Overlap(Box, *Other))
				{
					Found.push_back(Other->Edge);
				}
			}
			if (Found.size() > 1)
			{
				std::sort(Found.begin(), Found.end());
			}
		}
		for (const int32 Other : Found)
		{
			Out.push_back(FBFIndexHashMap::PackPair(Box.Edge, Other));
		}
	};

	// Many boxes are searched in runs on several threads, the runs' pairs then joined in order.
	const int32 NumTasks = std::clamp(NumBoxes / BoxesPerTask, 1, MaxTasks);
	// 4095 boxes still make one run, 4096 make two, and from 32768 on there are 16.
	if (NumTasks == 1)
	{
		for (int32 Index = 0; Index < NumBoxes; ++Index)
		{
			FindPairsOf(Index, Found, OutPairs, NumBoxTests);
		}
		return;
	}
	TaskPairs.resize(static_cast<std::size_t>(NumTasks));
	TaskFound.resize(static_cast<std::size_t>(NumTasks));
	TaskTests.assign(static_cast<std::size_t>(NumTasks), 0);
	// Each run writes to its own entries of the three task arrays and otherwise only reads shared
	// data, so no locking is needed.
	ParallelFor(NumTasks, [&](int32 Task) {
		std::vector<uint64>& Out = TaskPairs[static_cast<std::size_t>(Task)];
		Out.clear();
		// The product is taken in 64 bits to avoid overflow. Each run ends where the next begins:
		// 5000 boxes in two runs give 0 to 2499 and 2500 to 4999.
		const int32 First = static_cast<int32>(static_cast<int64>(NumBoxes) * Task / NumTasks);
		const int32 Last = static_cast<int32>(static_cast<int64>(NumBoxes) * (Task + 1) / NumTasks);
		for (int32 Index = First; Index < Last; ++Index)
		{
			FindPairsOf(Index, TaskFound[static_cast<std::size_t>(Task)], Out, TaskTests[static_cast<std::size_t>(Task)]);
		}
	});
	for (const int64 Tests : TaskTests)
	{
		NumBoxTests += Tests;
	}
	// The runs cover ascending ranges of boxes, so joining them by task number gives the order of
	// a single run, whichever thread finished first.
	for (const std::vector<uint64>& Pairs : TaskPairs)
	{
		OutPairs.insert(OutPairs.end(), Pairs.begin(), Pairs.end());
	}
}
