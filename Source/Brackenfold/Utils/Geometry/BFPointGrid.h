// FBFPointGrid: which of a list of points lie inside a box, found through a uniform grid of square
// cells, so that many box searches over many points need not test every point. A query returns
// the indices of the points strictly inside the box, ascending. A box over too many cells, or with
// bounds that are not finite, is answered by testing every point. Read-only once built.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Box2D.h"
#include "Platform/Core/Math/Vector2D.h"

#include <unordered_map>
#include <vector>

class FBFPointGrid
{
public:
	// CellSize: the side of a cell (above 0).
	FBFPointGrid(std::vector<FVector2D> InPoints, double CellSize);

	[[nodiscard]] std::vector<int32> Inside(const FBox2D& Box) const;

private:
	// Most cells one query walks; a larger box tests every point.
	static constexpr int64 MaxCellsPerQuery = 4096;

	[[nodiscard]] std::vector<int32> ScanAll(const FBox2D& Box) const;

	std::vector<FVector2D> Points;
	double CellSize;
	std::unordered_map<uint64, std::vector<int32>> Cells;
};
