/*
 * Sorts point indices into hashed square cells once, then answers box queries from the cells the
 * box covers. Both the cell walk and the full scan apply the same IsInside test and return
 * ascending indices, so callers cannot tell which one ran.
 */
#include "Source/Brackenfold/Utils/Geometry/BFPointGrid.h"

#include "Source/Brackenfold/Utils/Geometry/BFGridCells.h"

#include <algorithm>
#include <cmath>
#include <utility>

// A cell size that is not finite or not above 0 becomes 1.
FBFPointGrid::FBFPointGrid(std::vector<FVector2D> InPoints, double InCellSize)
	: Points(std::move(InPoints))
	, CellSize(InCellSize > 0.0 && std::isfinite(InCellSize) ? InCellSize : 1.0)
{
	for (std::size_t Index = 0; Index < Points.size(); ++Index)
	{
		int64 X = 0;
		int64 Y = 0;
		// A point that is not finite lies inside no box.
		if (BFGridCells::CellOf(CellSize, Points[Index].X, X) && BFGridCells::CellOf(CellSize, Points[Index].Y, Y))
		{
			Cells[BFGridCells::CellKey(X, Y)].push_back(static_cast<int32>(Index));
		}
	}
}

std::vector<int32> FBFPointGrid::Inside(const FBox2D& Box) const
{
	int64 Left = 0;
	int64 Right = 0;
	int64 Bottom = 0;
	int64 Top = 0;
	const bool bPlaced = BFGridCells::CellOf(CellSize, Box.Min.X, Left) && BFGridCells::CellOf(CellSize, Box.Max.X, Right)
		&& BFGridCells::CellOf(CellSize, Box.Min.Y, Bottom) && BFGridCells::CellOf(CellSize, Box.Max.Y, Top);
	if (!bPlaced)
	{
		// A point too far out to have a cell is missing from Cells, but a box around it has a
		// bound without a cell too, so this scan still finds it.
		return ScanAll(Box);
	}
	if (Right < Left || Top < Bottom)
	{
		return {};
	}
	if ((Right - Left + 1) * (Top - Bottom + 1) > MaxCellsPerQuery)
	{
		return ScanAll(Box);
	}
	std::vector<int32> Found;
	for (int64 X = Left; X <= Right; ++X)
	{
		for (int64 Y = Bottom; Y <= Top; ++Y)
		{
			const auto Cell = Cells.find(BFGridCells::CellKey(X, Y));
			if (Cell == Cells.end())
			{
				continue;
			}
			for (const int32 Index : Cell->second)
			{
				if (Box.IsInside(Points[static_cast<std::size_t>(Index)]))
				{
					Found.push_back(Index);
				}
			}
		}
	}
	// Cells are walked column by column, which leaves the indices out of order.
	std::sort(Found.begin(), Found.end());
	return Found;
}

std::vector<int32> FBFPointGrid::ScanAll(const FBox2D& Box) const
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
