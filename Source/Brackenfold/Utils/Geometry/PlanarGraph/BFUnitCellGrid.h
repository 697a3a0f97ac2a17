// FBFUnitCellGrid: points registered by index in cells one unit wide, so that the first registered
// point closer than one unit to a point is found in the nine cells around it. Points that are not
// finite are never registered and never near anything. Clear keeps nothing between uses but the
// map's buckets.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Vector2D.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

class FBFUnitCellGrid
{
public:
	void Clear() { Cells.clear(); }

	void Add(const FVector2D& Point, int32 Index)
	{
		if (IsFinite(Point))
		{
			Cells[CellKey(CellCoordinate(Point.X), CellCoordinate(Point.Y))].push_back(Index);
		}
	}

	// The lowest registered index whose point (PointOf(Index)) lies at squared distance below 1,
	// or INDEX_NONE.
	template <typename PointFunctionType>
	[[nodiscard]] int32 FindFirstNear(const FVector2D& Point, PointFunctionType&& PointOf) const
	{
		if (!IsFinite(Point))
		{
			return INDEX_NONE;
		}
		const int64 CellX = CellCoordinate(Point.X);
		const int64 CellY = CellCoordinate(Point.Y);
		int32 FirstNear = INDEX_NONE;
		for (int64 DX = -1; DX <= 1; ++DX)
		{
			for (int64 DY = -1; DY <= 1; ++DY)
			{
				const auto Cell = Cells.find(CellKey(CellX + DX, CellY + DY));
				if (Cell == Cells.end())
				{
					continue;
				}
				for (const int32 Index : Cell->second)
				{
					if ((FirstNear == INDEX_NONE || Index < FirstNear) && FVector2D::DistSquared(PointOf(Index), Point) < 1.0)
					{
						FirstNear = Index;
					}
				}
			}
		}
		return FirstNear;
	}

private:
	static bool IsFinite(const FVector2D& Point) { return std::isfinite(Point.X) && std::isfinite(Point.Y); }

	static int64 CellCoordinate(double Value)
	{
		constexpr double Limit = 1.0e15;
		return static_cast<int64>(std::floor(std::clamp(Value, -Limit, Limit)));
	}

	static uint64 CellKey(int64 X, int64 Y) { return (static_cast<uint64>(X) * 0x9E3779B97F4A7C15ull) ^ static_cast<uint64>(Y); }

	std::unordered_map<uint64, std::vector<int32>> Cells;
};
