// FBFSegmentGrid: which of a list of segments may pass within a given reach of a point, found
// through a uniform grid of square cells, so that a search near many points need not test every
// segment. A query returns a superset of the segments within the reach, in list order; the caller
// makes its own exact test. Segments the grid cannot place (coordinates that are not finite,
// boxes over too many cells) are returned by every query. Read-only once built.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Vector2D.h"

#include <unordered_map>
#include <utility>
#include <vector>

class FBFSegmentGrid
{
public:
	// Reach: the largest distance a query asks about; CellSize: the side of a cell (above 0).
	FBFSegmentGrid(const std::vector<std::pair<FVector2D, FVector2D>>& Segments, double Reach, double CellSize);

	// Indices into the segments, ascending, each once.
	[[nodiscard]] std::vector<int32> Query(const FVector2D& Point) const;

private:
	// Most cells one segment is listed in; a longer one is tested for every point.
	static constexpr int64 MaxCellsPerSegment = 4096;


	double CellSize;
	std::unordered_map<uint64, std::vector<int32>> Cells;
	std::vector<int32> Unplaced;
};
