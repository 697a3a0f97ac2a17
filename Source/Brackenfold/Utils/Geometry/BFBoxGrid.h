// FBFBoxGrid: which of a growing list of boxes may meet a given box (closed on all sides), found
// through a uniform grid of square cells, so that many searches over many boxes need not test
// every box. A query returns a superset of the boxes that meet it, ascending, each once; the caller
// makes its own exact test. Boxes the grid cannot place (invalid, not finite, or over too many
// cells) are in every answer; a query it cannot place answers every box.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Box2D.h"

#include <unordered_map>
#include <vector>

class FBFBoxGrid
{
public:
	// CellSize: the side of a cell (above 0).
	explicit FBFBoxGrid(double CellSize);

	// A cell side about as wide as the typical valid, finite box of the list.
	[[nodiscard]] static double TypicalCellSize(const std::vector<FBox2D>& Boxes);

	// Registers Box under Index; indices must come ascending.
	void Add(const FBox2D& Box, int32 Index);

	[[nodiscard]] std::vector<int32> Query(const FBox2D& Box) const;

private:
	// Most cells one box is listed in, and one query walks.
	static constexpr int64 MaxCellsPerBox = 64;
	static constexpr int64 MaxCellsPerQuery = 4096;

	struct FCellRange
	{
		int64 Left = 0;
		int64 Bottom = 0;
		int64 Right = 0;
		int64 Top = 0;
	};
	[[nodiscard]] bool RangeOf(const FBox2D& Box, int64 MaxCells, FCellRange& OutRange) const;

	double CellSize;
	std::unordered_map<uint64, std::vector<int32>> Cells;
	std::vector<int32> Unplaced;
	std::vector<int32> All;
};
