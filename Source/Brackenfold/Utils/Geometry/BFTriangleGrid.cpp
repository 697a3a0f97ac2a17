/*
 * Answers whether a point lies in any of a set of triangles while running the corner test on as
 * few as it can. The constructor copies the usable triangles, then puts each into the grid cells
 * its box covers or into the Everywhere list. AnyContains tries the cells around the point first,
 * then Everywhere, and stops at the first hit. Without a grid NumX stays 0, and finite points are
 * checked against Everywhere alone.
 */
#include "Source/Brackenfold/Utils/Geometry/BFTriangleGrid.h"

#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"

#include <algorithm>
#include <cmath>

namespace
{
// Below this many triangles a plain scan is as fast as the grid.
constexpr std::size_t MinTrianglesForGrid = 32;
// A triangle whose box covers more cells than this is tested for every point instead.
constexpr int32 MaxCellsPerTriangle = 64;

bool IsFinite(const FVector2D& Point)
{
	return std::isfinite(Point.X) && std::isfinite(Point.Y);
}

// Corners on one line (up to rounding): the sign test of IsPointInTriangle can then hold far from
// the triangle's box.
bool IsFlat(const FVector2D& A, const FVector2D& B, const FVector2D& C)
{
	// The cross product is twice the area, so holding it against the longest side squared makes
	// the limit independent of scale: with a longest side of 100, corners count as flat up to a
	// cross product of 0.01. Three equal corners give 0 <= 0 and are flat too.
	const double LongestSquared = std::max({FVector2D::DistSquared(A, B), FVector2D::DistSquared(B, C), FVector2D::DistSquared(C, A)});
	return std::abs((B - A) ^ (C - A)) <= 1e-6 * LongestSquared;
}
}

FBFTriangleGrid::FBFTriangleGrid(const std::vector<FVector2D>& Points, const std::vector<uint32>& Indices, bool bWithCells)
{
	const std::size_t Count = Points.size();
	for (std::size_t First = 0; First + 2 < Indices.size(); First += 3)
	{
		if (Indices[First] >= Count || Indices[First + 1] >= Count || Indices[First + 2] >= Count)
		{
			continue;
		}
		Triangles.push_back(FTriangle{Points[Indices[First]], Points[Indices[First + 1]], Points[Indices[First + 2]]});
	}

	const FBounds NoBox{1.0, 0.0, 0.0, 0.0};
	std::vector<int32> Placed;
	std::vector<FBounds> PlacedBounds;
	Placed.reserve(Triangles.size());
	PlacedBounds.reserve(Triangles.size());
	double MaxX = 0.0;
	double MaxY = 0.0;
	for (int32 Index = 0; Index < static_cast<int32>(Triangles.size()); ++Index)
	{
		const FTriangle& Triangle = Triangles[static_cast<std::size_t>(Index)];
		const bool bHasBox =
			IsFinite(Triangle.A) && IsFinite(Triangle.B) && IsFinite(Triangle.C) && !IsFlat(Triangle.A, Triangle.B, Triangle.C);
		const double Left = std::min({Triangle.A.X, Triangle.B.X, Triangle.C.X});
		const double Bottom = std::min({Triangle.A.Y, Triangle.B.Y, Triangle.C.Y});
		const double Right = std::max({Triangle.A.X, Triangle.B.X, Triangle.C.X});
		const double Top = std::max({Triangle.A.Y, Triangle.B.Y, Triangle.C.Y});
		if (!bWithCells || Triangles.size() < MinTrianglesForGrid || !bHasBox)
		{
			Everywhere.push_back(Index);
			EverywhereBounds.push_back(bHasBox ? FBounds{Left, Bottom, Right, Top} : NoBox);
			continue;
		}
		// The first placed triangle seeds the extent; starting from the zero defaults would
		// stretch the grid to the origin for outlines that lie far from it.
		if (Placed.empty())
		{
			MinX = Left;
			MinY = Bottom;
			MaxX = Right;
			MaxY = Top;
		}
		MinX = std::min(MinX, Left);
		MinY = std::min(MinY, Bottom);
		MaxX = std::max(MaxX, Right);
		MaxY = std::max(MaxY, Top);
		Placed.push_back(Index);
		PlacedBounds.push_back(FBounds{Left, Bottom, Right, Top});
	}
	if (Placed.empty())
	{
		return;
	}

	// About one cell per triangle, near square in shape.
	GridMaxX = MaxX;
	GridMaxY = MaxY;
	const double Width = std::max(MaxX - MinX, 1e-9);
	const double Height = std::max(MaxY - MinY, 1e-9);
	const double NumPlaced = static_cast<double>(Placed.size());
	// For 100 placed triangles over 400 by 100 units this gives sqrt(100 * 4) = 20 columns and 100
	// / 20 = 5 rows, so cells of 20 by 20. The lower clamp keeps a long thin extent from rounding
	// to 0 columns, which would divide by zero below.
	NumX = static_cast<int32>(std::clamp(std::round(std::sqrt(NumPlaced * Width / Height)), 1.0, NumPlaced));
	NumY = static_cast<int32>(std::clamp(std::round(NumPlaced / NumX), 1.0, NumPlaced));
	CellWidth = Width / NumX;
	CellHeight = Height / NumY;

	struct FSpan
	{
		int32 X0, Y0, X1, Y1;
	};
	std::vector<FSpan> Spans;
	Spans.reserve(Placed.size());
	// One slot more than there are cells: counts go in shifted by one, so the running sum turns
	// them into start offsets. Counts of 2, 0 and 3 are stored as 0, 2, 0, 3 and become 0, 2, 2,
	// 5, where cell i owns the entries from slot i up to slot i + 1.
	CellStarts.assign(static_cast<std::size_t>(NumX) * static_cast<std::size_t>(NumY) + 1, 0);
	std::vector<int32> Kept;
	Kept.reserve(Placed.size());
	for (std::size_t Entry = 0; Entry < Placed.size(); ++Entry)
	{
		const int32 Index = Placed[Entry];
		const FBounds& Box = PlacedBounds[Entry];
		const FSpan Span{CellX(Box.Left), CellY(Box.Bottom), CellX(Box.Right), CellY(Box.Top)};
		if ((Span.X1 - Span.X0 + 1) * (Span.Y1 - Span.Y0 + 1) > MaxCellsPerTriangle)
		{
			Everywhere.push_back(Index);
			EverywhereBounds.push_back(Box);
			continue;
		}
		for (int32 Y = Span.Y0; Y <= Span.Y1; ++Y)
		{
			for (int32 X = Span.X0; X <= Span.X1; ++X)
			{
				++CellStarts[static_cast<std::size_t>(Y) * static_cast<std::size_t>(NumX) + static_cast<std::size_t>(X) + 1];
			}
		}
		Spans.push_back(Span);
		Kept.push_back(Index);
	}
	for (std::size_t Cell = 1; Cell < CellStarts.size(); ++Cell)
	{
		CellStarts[Cell] += CellStarts[Cell - 1];
	}
	CellTriangles.resize(static_cast<std::size_t>(CellStarts.back()));
	// Write positions per cell, kept apart because CellStarts must still hold the range starts for
	// the queries.
	std::vector<int32> Filled(CellStarts.begin(), CellStarts.end() - 1);
	for (std::size_t Entry = 0; Entry < Kept.size(); ++Entry)
	{
		const FSpan& Span = Spans[Entry];
		for (int32 Y = Span.Y0; Y <= Span.Y1; ++Y)
		{
			for (int32 X = Span.X0; X <= Span.X1; ++X)
			{
				const std::size_t Cell = static_cast<std::size_t>(Y) * static_cast<std::size_t>(NumX) + static_cast<std::size_t>(X);
				CellTriangles[static_cast<std::size_t>(Filled[Cell]++)] = Kept[Entry];
			}
		}
	}
	// Triangles tested everywhere keep their triangulation order.
	std::vector<std::pair<int32, FBounds>> Ordered;
	// Everywhere may now hold two ascending runs, the triangles without a box and then the
	// oversized ones. Index and box are paired for the sort because AnyContains reads both arrays
	// at the same position.
	Ordered.reserve(Everywhere.size());
	for (std::size_t Entry = 0; Entry < Everywhere.size(); ++Entry)
	{
		Ordered.emplace_back(Everywhere[Entry], EverywhereBounds[Entry]);
	}
	std::sort(Ordered.begin(), Ordered.end(), [](const auto& X, const auto& Y) { return X.first < Y.first; });
	for (std::size_t Entry = 0; Entry < Ordered.size(); ++Entry)
	{
		Everywhere[Entry] = Ordered[Entry].first;
		EverywhereBounds[Entry] = Ordered[Entry].second;
	}
}

int32 FBFTriangleGrid::CellX(double X) const
{
	// Clamping comes before the cast, so a far-off coordinate cannot overflow int32. It also puts
	// a box edge lying exactly on the grid's maximum into the last column instead of one past it.
	return static_cast<int32>(std::clamp(std::floor((X - MinX) / CellWidth), 0.0, static_cast<double>(NumX - 1)));
}

int32 FBFTriangleGrid::CellY(double Y) const
{
	return static_cast<int32>(std::clamp(std::floor((Y - MinY) / CellHeight), 0.0, static_cast<double>(NumY - 1)));
}

bool FBFTriangleGrid::Contains(int32 Triangle, const FVector2D& Point) const
{
	const FTriangle& Corners = Triangles[static_cast<std::size_t>(Triangle)];
	return BFUtils2D::IsPointInTriangle(Point, Corners.A, Corners.B, Corners.C);
}

bool FBFTriangleGrid::AnyContains(const FVector2D& Point) const
{
	// A coordinate that is not finite has no meaningful cell or box distance, so the corner test
	// alone decides, over all triangles.
	if (!IsFinite(Point))
	{
		for (int32 Triangle = 0; Triangle < static_cast<int32>(Triangles.size()); ++Triangle)
		{
			if (Contains(Triangle, Point))
			{
				return true;
			}
		}
		return false;
	}
	if (NumX > 0)
	{
		// The corner test can accept points slightly outside a triangle, so the lookup covers a
		// square of that reach around the point. With columns 20 wide from 0, a point at X 39 with
		// a reach of 2 spans 37 to 41 and visits columns 1 and 2. A triangle listed in several
		// visited cells may be tested again, which costs time but cannot change the answer.
		const double Reach = BFUtils2D::PointInTriangleReach(Point);
		const double Left = Point.X - Reach;
		const double Right = Point.X + Reach;
		const double Bottom = Point.Y - Reach;
		const double Top = Point.Y + Reach;
		// Cells clamp to the grid's edges: a point beyond its reach of them meets no placed triangle.
		const bool bNearGrid = Right >= MinX && Left <= GridMaxX && Top >= MinY && Bottom <= GridMaxY;
		if (bNearGrid)
		{
			const int32 X0 = CellX(Left);
			const int32 X1 = CellX(Right);
			const int32 Y0 = CellY(Bottom);
			const int32 Y1 = CellY(Top);
			for (int32 Y = Y0; Y <= Y1; ++Y)
			{
				for (int32 X = X0; X <= X1; ++X)
				{
					const std::size_t Cell = static_cast<std::size_t>(Y) * static_cast<std::size_t>(NumX) + static_cast<std::size_t>(X);
					for (int32 Entry = CellStarts[Cell]; Entry < CellStarts[Cell + 1]; ++Entry)
					{
						if (Contains(CellTriangles[static_cast<std::size_t>(Entry)], Point))
						{
							return true;
						}
					}
				}
			}
		}
	}
	// A triangle with a box holds no point beyond the test's reach of it: the cells rest on that.
	const double Reach = BFUtils2D::PointInTriangleReach(Point);
	for (std::size_t Entry = 0; Entry < Everywhere.size(); ++Entry)
	{
		const FBounds& Box = EverywhereBounds[Entry];
		// The first comparison fails for the NoBox marker, whose Left exceeds its Right, so such
		// triangles are never skipped by distance.
		const bool bBeyond = Box.Left <= Box.Right
			&& (Point.X < Box.Left - Reach || Point.X > Box.Right + Reach || Point.Y < Box.Bottom - Reach || Point.Y > Box.Top + Reach);
		if (!bBeyond && Contains(Everywhere[Entry], Point))
		{
			return true;
		}
	}
	return false;
}
