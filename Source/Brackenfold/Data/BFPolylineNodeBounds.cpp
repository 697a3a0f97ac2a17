/*
 * Holds one box together with the node pointers it was made for. Keep replaces both, Grow only
 * widens the box, and Find hands it out while the node list and the revision still match.
 */
#include "Source/Brackenfold/Data/BFPolylineNodeBounds.h"

#include "Platform/Object/ObjectHash.h"

#include <algorithm>
#include <cmath>

const FBFPolylineNodeBounds::FBox* FBFPolylineNodeBounds::Find(const std::vector<TObjectPtr<UBFNodeData>>& Nodes) const
{
	// Order and length both count: std::equal with two full ranges answers false when a node was
	// added, removed or swapped.
	const bool bStands = bKept && InnerListRevision == FUObjectHashTables::Get().GetInnerListRevision() &&
		std::equal(Nodes.begin(), Nodes.end(), Listed.begin(), Listed.end(),
			[](const TObjectPtr<UBFNodeData>& Node, const UBFNodeData* Kept) { return Node.Get() == Kept; });
	return bStands ? &Box : nullptr;
}

void FBFPolylineNodeBounds::Keep(const std::vector<TObjectPtr<UBFNodeData>>& Nodes, const FVector2D& Min, const FVector2D& Max)
{
	Listed.resize(Nodes.size());
	std::transform(Nodes.begin(), Nodes.end(), Listed.begin(), [](const TObjectPtr<UBFNodeData>& Node) { return Node.Get(); });
	InnerListRevision = FUObjectHashTables::Get().GetInnerListRevision();
	Box = {Min, Max, /*bAsMade=*/true};
	bKept = true;
}

void FBFPolylineNodeBounds::Grow(const FVector2D& Point)
{
	if (!bKept)
	{
		return;
	}
	if (!std::isfinite(Point.X) || !std::isfinite(Point.Y))
	{
		bKept = false;
		return;
	}
	Box.Min = FVector2D(std::min(Box.Min.X, Point.X), std::min(Box.Min.Y, Point.Y));
	Box.Max = FVector2D(std::max(Box.Max.X, Point.X), std::max(Box.Max.Y, Point.Y));
	// The box never shrinks here. If the node that set Max.X at 10 moves to 4, Max.X stays 10
	// until the next Keep.
	Box.bAsMade = false;
}
