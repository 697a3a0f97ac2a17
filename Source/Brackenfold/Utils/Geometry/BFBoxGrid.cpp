#include "Source/Brackenfold/Utils/Geometry/BFBoxGrid.h"

#include "Source/Brackenfold/Utils/Geometry/BFGridCells.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace
{
	bool IsPlaceable(const FBox2D& Box)
	{
		return Box.bIsValid && std::isfinite(Box.Min.X) && std::isfinite(Box.Min.Y) && std::isfinite(Box.Max.X) && std::isfinite(Box.Max.Y)
			&& Box.Min.X <= Box.Max.X && Box.Min.Y <= Box.Max.Y;
	}
}

FBFBoxGrid::FBFBoxGrid(double InCellSize)
	: CellSize(InCellSize > 0.0 && std::isfinite(InCellSize) ? InCellSize : 1.0)
{
}

double FBFBoxGrid::TypicalCellSize(const std::vector<FBox2D>& Boxes)
{
	double SizeSum = 0.0;
	int64 Count = 0;
	for (const FBox2D& Box : Boxes)
	{
		if (IsPlaceable(Box))
		{
			SizeSum += std::max(Box.Max.X - Box.Min.X, Box.Max.Y - Box.Min.Y);
			++Count;
		}
	}
	const double Size = Count > 0 ? SizeSum / static_cast<double>(Count) : 1.0;
	return std::isfinite(Size) && Size > 1e-6 ? Size : 1.0;
}

bool FBFBoxGrid::RangeOf(const FBox2D& Box, int64 MaxCells, FCellRange& OutRange) const
{
	return IsPlaceable(Box) && BFGridCells::CellOf(CellSize, Box.Min.X, OutRange.Left)
		&& BFGridCells::CellOf(CellSize, Box.Max.X, OutRange.Right) && BFGridCells::CellOf(CellSize, Box.Min.Y, OutRange.Bottom)
		&& BFGridCells::CellOf(CellSize, Box.Max.Y, OutRange.Top)
		&& (OutRange.Right - OutRange.Left + 1) * (OutRange.Top - OutRange.Bottom + 1) <= MaxCells;
}

void FBFBoxGrid::Add(const FBox2D& Box, int32 Index)
{
	All.push_back(Index);
	FCellRange Range;
	if (!RangeOf(Box, MaxCellsPerBox, Range))
	{
		Unplaced.push_back(Index);
		return;
	}
	for (int64 X = Range.Left; X <= Range.Right; ++X)
	{
		for (int64 Y = Range.Bottom; Y <= Range.Top; ++Y)
		{
			Cells[BFGridCells::CellKey(X, Y)].push_back(Index);
		}
	}
}

std::vector<int32> FBFBoxGrid::Query(const FBox2D& Box) const
{
	FCellRange Range;
	if (!RangeOf(Box, MaxCellsPerQuery, Range))
	{
		return All;
	}
	std::vector<int32> Found;
	for (int64 X = Range.Left; X <= Range.Right; ++X)
	{
		for (int64 Y = Range.Bottom; Y <= Range.Top; ++Y)
		{
			const auto Cell = Cells.find(BFGridCells::CellKey(X, Y));
			if (Cell != Cells.end())
			{
				Found.insert(Found.end(), Cell->second.begin(), Cell->second.end());
			}
		}
	}
	std::sort(Found.begin(), Found.end());
	Found.erase(std::unique(Found.begin(), Found.end()), Found.end());
	std::vector<int32> Merged;
	Merged.reserve(Found.size() + Unplaced.size());
	std::merge(Found.begin(), Found.end(), Unplaced.begin(), Unplaced.end(), std::back_inserter(Merged));
	return Merged;
}
