// FBFTriangleGrid: whether any triangle of a triangulation contains a point by
// BFUtils2D::IsPointInTriangle, testing only the triangles whose box lies within the test's reach
// of the point, found through a uniform grid of cells. The answer is always the one a test of every
// triangle gives: triangles the grid cannot place (corners on one line, coordinates that are not
// finite, boxes over many cells) are tested for every point, and so is every triangle for a point
// that is not finite. Read-only once built, so it may be queried from several threads.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Vector2D.h"

#include <vector>

class FBFTriangleGrid
{
public:
	// Indices: three per triangle into Points; triangles naming a point past the end are left out.
	// Without bWithCells every point is tested against every triangle: cheaper for a few points.
	FBFTriangleGrid(const std::vector<FVector2D>& Points, const std::vector<uint32>& Indices, bool bWithCells = true);

	[[nodiscard]] bool AnyContains(const FVector2D& Point) const;

private:
	struct FTriangle
	{
		FVector2D A;
		FVector2D B;
		FVector2D C;
	};

	[[nodiscard]] int32 CellX(double X) const;
	[[nodiscard]] int32 CellY(double Y) const;
	[[nodiscard]] bool Contains(int32 Triangle, const FVector2D& Point) const;

	// A triangle's box, empty (Left > Right) when the triangle has no box that bounds its test.
	struct FBounds
	{
		double Left;
		double Bottom;
		double Right;
		double Top;
	};

	std::vector<FTriangle> Triangles;
	// Triangles tested for every point, and their boxes: a point farther than the test's reach
	// from a triangle's box skips it.
	std::vector<int32> Everywhere;
	std::vector<FBounds> EverywhereBounds;
	// The grid: cells row by row, each a range of CellTriangles.
	double MinX = 0.0;
	double MinY = 0.0;
	double GridMaxX = 0.0;
	double GridMaxY = 0.0;
	double CellWidth = 1.0;
	double CellHeight = 1.0;
	int32 NumX = 0;
	int32 NumY = 0;
	std::vector<int32> CellStarts;
	std::vector<int32> CellTriangles;
};
