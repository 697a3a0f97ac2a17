/*
 * Walks the nodes once, widening the box by each coordinate, and gives up at the first node that
 * is null, has another outer or is not finite.
 */
#include "Source/Brackenfold/Data/BFPolylineOwnNodeBox.h"

#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"

#include <algorithm>
#include <cmath>

bool BFMeasureOwnNodeBox(const UBFPolyLineData& Polyline, FVector2D& Min, FVector2D& Max)
{
	const std::vector<TObjectPtr<UBFNodeData>>& Nodes = Polyline.GetNodes();
	if (Nodes.empty())
	{
		return false;
	}
	// The inverted start lets the first node set both corners: a single node at (3, 5) gives Min
	// and Max of (3, 5).
	Min = FVector2D(INFINITY, INFINITY);
	Max = FVector2D(-INFINITY, -INFINITY);
	for (const TObjectPtr<UBFNodeData>& Node : Nodes)
	{
		if (Node == nullptr || Node->GetOuter() != &Polyline)
		{
			// Min and Max may hold a partial box by now, so callers may use them only after a true
			// answer.
			return false;
		}
		const FVector2D Point = Node->GetNodeCoords();
		if (!std::isfinite(Point.X) || !std::isfinite(Point.Y))
		{
			return false;
		}
		Min = FVector2D(std::min(Min.X, Point.X), std::min(Min.Y, Point.Y));
		Max = FVector2D(std::max(Max.X, Point.X), std::max(Max.Y, Point.Y));
	}
	return true;
}
