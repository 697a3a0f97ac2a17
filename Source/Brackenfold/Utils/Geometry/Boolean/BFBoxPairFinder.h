// FBFBoxPairFinder: every pair of boxes that overlap (closed intervals on both axes), given the
// boxes of a set of edges in ascending edge order, as packed (i, j) edge pairs with i < j, ascending.
//
// The boxes are placed in a grid of cells about one typical box wide, so a box meets only the boxes
// of the few cells it covers; boxes that would cover many cells are met by a scan of the others.
// Boxes that are not finite fall back to a sweep along x, which finds the same pairs. Many boxes are
// searched on several threads, with the same pairs in the same order. The cells are kept between
// calls, so a finder reused from call to call stops allocating.
#pragma once

#include "Platform/Core/CoreTypes.h"

#include <vector>

class FBFBoxPairFinder
{
public:
	struct FBox
	{
		double MinX;
		double MinY;
		double MaxX;
		double MaxY;
		int32 Edge;
	};

	// Boxes: ascending by Edge. Sorted in place only when they fall back to the sweep.
	void Find(std::vector<FBox>& Boxes, std::vector<uint64>& OutPairs);
	// How many pairs of boxes the last Find tested for overlap.
	[[nodiscard]] int64 GetNumBoxTests() const { return NumBoxTests; }

private:
	void FindBySweep(std::vector<FBox>& Boxes, std::vector<uint64>& OutPairs);
	void FindByCells(const std::vector<FBox>& Boxes, std::vector<uint64>& OutPairs);

	// Per box: its cell range, or none for a box met by a scan.
	struct FCellRange
	{
		int32 MinX;
		int32 MinY;
		int32 MaxX;
		int32 MaxY;
	};

	std::vector<FCellRange> Ranges;
	// Cell c holds copies of its boxes, CellBoxes[CellStarts[c] .. CellStarts[c + 1]), by
	// ascending edge, so a cell is read in sequence.
	std::vector<int32> CellStarts;
	std::vector<FBox> CellBoxes;
	// The boxes met by a scan, by ascending edge.
	std::vector<FBox> Wide;
	// The edges paired with one box.
	std::vector<int32> Found;
	// Per run of boxes searched on its own thread: its pairs, and the edges paired with one box.
	std::vector<std::vector<uint64>> TaskPairs;
	std::vector<std::vector<int32>> TaskFound;
	std::vector<int64> TaskTests;
	int64 NumBoxTests = 0;
};
