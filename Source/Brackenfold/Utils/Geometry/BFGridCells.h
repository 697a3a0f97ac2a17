// The square cells of the uniform search grids: a coordinate's cell and a cell's key.
#pragma once

#include "Platform/Core/CoreTypes.h"

#include <cmath>

namespace BFGridCells
{
	// Cells are counted in 32 bits per axis; a coordinate beyond, or one that is not finite, has
	// no cell.
	inline bool CellOf(double CellSize, double Coordinate, int64& OutCell)
	{
		constexpr double MaxCellIndex = 2147483647.0;
		const double Cell = std::floor(Coordinate / CellSize);
		if (!std::isfinite(Cell) || std::abs(Cell) > MaxCellIndex)
		{
			return false;
		}
		OutCell = static_cast<int64>(Cell);
		return true;
	}

	inline uint64 CellKey(int64 X, int64 Y)
	{
		return (static_cast<uint64>(static_cast<uint32>(static_cast<int32>(X))) << 32) | static_cast<uint32>(static_cast<int32>(Y));
	}
}
