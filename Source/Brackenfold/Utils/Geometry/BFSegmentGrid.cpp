/*
 * Buckets segments into square cells once, so that a point query usually becomes a single hash
 * lookup. The constructor widens each segment's box by the reach and lists its index in every cell
 * the box covers, which is why Query need only read the point's own cell. Segments without cells
 * go to Unplaced, which Query adds to its answers.
 */
#include "Source/Brackenfold/Utils/Geometry/BFSegmentGrid.h"

#include "Source/Brackenfold/Utils/Geometry/BFGridCells.h"

#include <algorithm>
#include <cmath>
#include <iterator>

FBFSegmentGrid::FBFSegmentGrid(const std::vector<std::pair<FVector2D, FVector2D>>& Segments, double Reach, double InCellSize)
	: CellSize(InCellSize > 0.0 && std::isfinite(InCellSize) ? InCellSize : 1.0)
{
	// A little more than the reach, so that rounding never drops a segment at the limit.
	const double Margin = std::abs(Reach) * 1.001 + 1e-6;
	for (std::size_t Index = 0; Index < Segments.size(); ++Index)
	{
		const auto& [A, B] = Segments[Index];
		int64 Left = 0;
		int64 Right = 0;
		int64 Bottom = 0;
		int64 Top = 0;
		const bool bPlaced = BFGridCells::CellOf(CellSize, std::min(A.X, B.X) - Margin, Left)
			&& BFGridCells::CellOf(CellSize, std::max(A.X, B.X) + Margin, Right)
			&& BFGridCells::CellOf(CellSize, std::min(A.Y, B.Y) - Margin, Bottom)
			&& BFGridCells::CellOf(CellSize, std::max(A.Y, B.Y) + Margin, Top)
			&& (Right - Left + 1) * (Top - Bottom + 1) <= MaxCellsPerSegment;
		if (!bPlaced)
		{
			Unplaced.push_back(static_cast<int32>(Index));
			continue;
		}
		for (int64 X = Left; X <= Right; ++X)
		{
			for (int64 Y = Bottom; Y <= Top; ++Y)
			{
				// Indices arrive in ascending order and go either to cells or to Unplaced, so the
				// merge in Query gets two sorted lists with no index in common.
				Cells[BFGridCells::CellKey(X, Y)].push_back(static_cast<int32>(Index));
			}
		}
	}
}

std::vector<int32> FBFSegmentGrid::Query(const FVector2D& Point) const
{
	int64 X = 0;
	int64 Y = 0;
	if (!BFGridCells::CellOf(CellSize, Point.X, X) || !BFGridCells::CellOf(CellSize, Point.Y, Y))
	{
		// Without a cell for the point, everything is gathered. A segment may sit in several cells
		// and the map has no fixed order, hence the sort before duplicates are dropped.
		std::vector<int32> All;
		for (const auto& [Key, Indices] : Cells)
		{
			All.insert(All.end(), Indices.begin(), Indices.end());
		}
		All.insert(All.end(), Unplaced.begin(), Unplaced.end());
		std::sort(All.begin(), All.end());
		All.erase(std::unique(All.begin(), All.end()), All.end());
		return All;
	}
	const auto Found = Cells.find(BFGridCells::CellKey(X, Y));
	if (Found == Cells.end())
	{
		return Unplaced;
	}
	std::vector<int32> Merged;
	Merged.reserve(Found->second.size() + Unplaced.size());
	std::merge(Found->second.begin(), Found->second.end(), Unplaced.begin(), Unplaced.end(), std::back_inserter(Merged));
	return Merged;
}
