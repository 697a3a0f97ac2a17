// FBFEdgeBoxTree: a static bounding-volume tree over the boxes of a list of edges, so that the pair
// tests of the boolean engine look only at pairs of edges that can meet.
//
// The pair tests of the engine run over edge i and every later edge j in ascending order; a pair
// whose boxes, each grown by the margin, do not overlap can neither touch nor cross, so leaving it
// out changes no result. QueryLater gives the remaining j in the same ascending order. Boxes with a
// coordinate that is not a number overlap nothing, as every test on such an edge fails.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Vector2D.h"

#include <vector>

class FBFEdgeBoxTree
{
public:
	// Margin: how far apart two edges may lie and still need testing.
	FBFEdgeBoxTree(const std::vector<FVector2D>& Starts, const std::vector<FVector2D>& Ends, double InMargin);

	// The edges after Index whose grown boxes overlap the grown box of edge Index, ascending.
	void QueryLater(int32 Index, std::vector<int32>& OutIndices) const;

	// The margin the pair tests need for edges within these bounds: one unit, and a little more for
	// the single-precision rounding of crossing parameters on long edges.
	[[nodiscard]] static double MarginFor(const FVector2D& BoundsMin, const FVector2D& BoundsMax);

private:
	struct FBox
	{
		double MinX = 0;
		double MinY = 0;
		double MaxX = 0;
		double MaxY = 0;

		[[nodiscard]] bool Overlaps(const FBox& Other) const
		{
			return MinX <= Other.MaxX && Other.MinX <= MaxX && MinY <= Other.MaxY && Other.MinY <= MaxY;
		}
	};

	struct FNode
	{
		FBox Box;
		// Leaves: a range of Order; inner nodes: the first child (the second follows its subtree).
		int32 First = 0;
		int32 Count = 0;
		int32 SecondChild = INDEX_NONE;
	};

	int32 Build(int32 Begin, int32 End);

	std::vector<FBox> Boxes;
	std::vector<int32> Order;
	std::vector<FNode> Nodes;
};
