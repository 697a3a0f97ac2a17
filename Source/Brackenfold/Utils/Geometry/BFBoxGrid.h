// FBFBoxGrid: which of a list of boxes may meet a given box (closed on all sides), found through a
// uniform grid of square cells built once over the list, so that many searches over many boxes
// need not test every box. A query returns a superset of the boxes that meet it, by their index in
// the list, ascending, each once: exactly the boxes sharing a cell with it. The caller makes its own
// exact test. Boxes the grid cannot place (invalid, not finite, or over too many cells) are in every
// answer; a query it cannot place answers every box. Queries may run in parallel.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Box2D.h"

#include <span>
#include <vector>

class FBFBoxGrid
{
public:
	// A grid over no boxes.
	FBFBoxGrid() = default;
	// Lists Boxes[Index] under Index, in cells about as wide as the typical box.
	explicit FBFBoxGrid(std::span<const FBox2D> Boxes);
	// CellSize: the side of a cell (above 0).
	FBFBoxGrid(std::span<const FBox2D> Boxes, double CellSize);

	// A cell side about as wide as the typical valid, finite box of the list.
	[[nodiscard]] static double TypicalCellSize(std::span<const FBox2D> Boxes);

	// Fills OutFound with the answer; its room is kept, so one list can serve many queries.
	void Query(const FBox2D& Box, std::vector<int32>& OutFound) const;
	[[nodiscard]] std::vector<int32> Query(const FBox2D& Box) const;

	[[nodiscard]] int32 Num() const { return NumBoxes; }

private:
	// Most cells one box is listed in, and one query walks.
	static constexpr int64 MaxCellsPerBox = 64;
	static constexpr int64 MaxCellsPerQuery = 4096;

	struct FCellRange
	{
		int32 Left = 0;
		int32 Bottom = 0;
		int32 Right = -1;
		int32 Top = -1;
	};
	[[nodiscard]] bool RangeOf(const FBox2D& Box, int64 MaxCells, FCellRange& OutRange) const;
	[[nodiscard]] int64 BucketOf(int32 X, int32 Y) const;
	void Build(std::span<const FBox2D> Boxes);

	double CellSize = 1.0;
	int32 NumBoxes = 0;
	// Each box's cells; an unplaced box's range is empty.
	std::vector<FCellRange> Ranges;
	std::vector<int32> Unplaced;
	// The cells are buckets: one per cell of the placed boxes' span when that span is small
	// enough, otherwise cells share buckets by hash. Bucket B lists its boxes, ascending, at
	// Entries[BucketStarts[B]] up to Entries[BucketStarts[B + 1]].
	bool bDense = true;
	int64 OriginX = 0;
	int64 OriginY = 0;
	int64 Columns = 0;
	int64 Rows = 0;
	int64 NumBuckets = 0;
	std::vector<int32> BucketStarts;
	std::vector<int32> Entries;
};
