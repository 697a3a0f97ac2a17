// FBFRingScan: whether a point lies in a ring's triangles, by BFUtils2D::IsPointInTriangle, answered
// by one scan of the ring's edges instead of a triangulation. For a simple ring whose triangles
// cover it, a point lies in a triangle exactly when it lies inside the ring or within the test's
// margin of an edge; a point whose distance is too near the margin to tell, or that is not finite,
// is left undecided for a test of the triangles. Read-only once built.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Box2D.h"
#include "Platform/Core/Math/Vector2D.h"

#include <vector>

class FBFRingScan
{
public:
	enum class EAnswer : uint8
	{
		Outside,
		Inside,
		Undecided
	};

	// bWithRows: for many tests, the edges are sorted into rows of y first, so a test reads only
	// the edges of its row.
	FBFRingScan(std::vector<FVector2D> InPoints, bool bWithRows);

	[[nodiscard]] EAnswer Test(const FVector2D& Point) const;
	[[nodiscard]] const std::vector<FVector2D>& GetPoints() const { return Points; }

private:
	void BuildRows();
	[[nodiscard]] int32 RowOf(double Y) const;

	std::vector<FVector2D> Points;
	FBox2D Bounds;
	// The largest reach of a test that is not outside the box.
	double MaxReach = 0.0;
	// Rows: each a range of RowEdges, the edges whose y range, grown by MaxReach, meets the row;
	// edge i runs from point i - 1 to point i. No rows: every edge is read.
	double RowBottom = 0.0;
	double RowHeight = 1.0;
	int32 NumRows = 0;
	std::vector<int32> RowStarts;
	std::vector<int32> RowEdges;
};
