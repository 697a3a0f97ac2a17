/*
 * Grows a box by the margin around each edge, then arranges the edges without NaN coordinates in a
 * binary tree by repeated median splits, so that a query can skip whole groups of edges at once.
 * The constructor does all the building and queries change nothing in the tree. Order is permuted
 * in place so that a leaf is a contiguous run of it, and a node is stored just before its first
 * subtree, with the second subtree after that.
 */
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFEdgeBoxTree.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
constexpr int32 LeafSize = 8;

// Infinite boxes have no centre; they sort last, so the order stays a strict weak order.
double SortKey(double Centre)
{
	return std::isnan(Centre) ? std::numeric_limits<double>::infinity() : Centre;
}
}

FBFEdgeBoxTree::FBFEdgeBoxTree(const std::vector<FVector2D>& Starts, const std::vector<FVector2D>& Ends, double InMargin)
{
	// A NaN margin becomes infinite, so that finite edges overlap each other and get tested,
	// rather than being dropped.
	const double Margin = std::isnan(InMargin) ? std::numeric_limits<double>::infinity() : InMargin;
	const std::size_t Num = Starts.size();
	Boxes.resize(Num);
	Order.reserve(Num);
	for (std::size_t Index = 0; Index < Num; ++Index)
	{
		const FVector2D& A = Starts[Index];
		const FVector2D& B = Ends[Index];
		FBox& Box = Boxes[Index];
		Box.MinX = std::min(A.X, B.X) - Margin;
		Box.MinY = std::min(A.Y, B.Y) - Margin;
		Box.MaxX = std::max(A.X, B.X) + Margin;
		Box.MaxY = std::max(A.Y, B.Y) + Margin;
		// The coordinates themselves are tested, because std::min and std::max can return the
		// other operand and so hide a NaN.
		const bool bNaN = std::isnan(A.X) || std::isnan(A.Y) || std::isnan(B.X) || std::isnan(B.Y);
		if (!bNaN)
		{
			Order.push_back(static_cast<int32>(Index));
		}
		else
		{
			// All four sides become NaN, so QueryLater can recognise such an edge by MinX alone.
			Box.MinX = Box.MinY = Box.MaxX = Box.MaxY = std::numeric_limits<double>::quiet_NaN();
		}
	}
	if (!Order.empty())
	{
		Nodes.reserve(2 * Order.size() / LeafSize + 2);
		Build(0, static_cast<int32>(Order.size()));
	}
}

int32 FBFEdgeBoxTree::Build(int32 Begin, int32 End)
{
	// The node is reached by index throughout, because the recursive calls append to Nodes and may
	// move its storage.
	const int32 NodeIndex = static_cast<int32>(Nodes.size());
	Nodes.emplace_back();
	FBox Box = Boxes[static_cast<std::size_t>(Order[static_cast<std::size_t>(Begin)])];
	for (int32 Position = Begin + 1; Position < End; ++Position)
	{
		const FBox& Other = Boxes[static_cast<std::size_t>(Order[static_cast<std::size_t>(Position)])];
		Box.MinX = std::min(Box.MinX, Other.MinX);
		Box.MinY = std::min(Box.MinY, Other.MinY);
		Box.MaxX = std::max(Box.MaxX, Other.MaxX);
		Box.MaxY = std::max(Box.MaxY, Other.MaxY);
	}
	Nodes[static_cast<std::size_t>(NodeIndex)].Box = Box;
	if (End - Begin <= LeafSize)
	{
		Nodes[static_cast<std::size_t>(NodeIndex)].First = Begin;
		Nodes[static_cast<std::size_t>(NodeIndex)].Count = End - Begin;
		return NodeIndex;
	}
	// Split at the median of the box centres along the longer side.
	const bool bAlongX = (Box.MaxX - Box.MinX) >= (Box.MaxY - Box.MinY);
	// Halving by count bounds the depth even when all centres coincide: 20 edges split into 10 and
	// 10, then into four leaves of 5.
	const int32 Middle = Begin + (End - Begin) / 2;
	std::nth_element(Order.begin() + Begin, Order.begin() + Middle, Order.begin() + End, [this, bAlongX](int32 X, int32 Y) {
		const FBox& BoxX = Boxes[static_cast<std::size_t>(X)];
		const FBox& BoxY = Boxes[static_cast<std::size_t>(Y)];
		const double CentreX = SortKey(bAlongX ? BoxX.MinX + BoxX.MaxX : BoxX.MinY + BoxX.MaxY);
		const double CentreY = SortKey(bAlongX ? BoxY.MinX + BoxY.MaxX : BoxY.MinY + BoxY.MaxY);
		return CentreX < CentreY || (CentreX == CentreY && X < Y);
	});
	// The first half must be built first: its root then lands at NodeIndex + 1, which QueryLater
	// relies on, and only the second child needs storing.
	Build(Begin, Middle);
	const int32 Second = Build(Middle, End);
	Nodes[static_cast<std::size_t>(NodeIndex)].SecondChild = Second;
	return NodeIndex;
}

void FBFEdgeBoxTree::QueryLater(int32 Index, std::vector<int32>& OutIndices) const
{
	OutIndices.clear();
	if (Nodes.empty() || Index < 0 || static_cast<std::size_t>(Index) >= Boxes.size())
	{
		return;
	}
	const FBox& Query = Boxes[static_cast<std::size_t>(Index)];
	if (std::isnan(Query.MinX))
	{
		return;
	}
	// Popping an inner node pushes two, so the stack grows by at most one entry per level, and
	// halving an int32 count keeps the depth far below 128.
	int32 Stack[128];
	int32 StackSize = 0;
	Stack[StackSize++] = 0;
	while (StackSize > 0)
	{
		const FNode& Node = Nodes[static_cast<std::size_t>(Stack[--StackSize])];
		if (!Node.Box.Overlaps(Query))
		{
			continue;
		}
		if (Node.SecondChild == INDEX_NONE)
		{
			for (int32 Position = Node.First; Position < Node.First + Node.Count; ++Position)
			{
				const int32 Other = Order[static_cast<std::size_t>(Position)];
				// Taking only later edges reports a pair once, from its lower edge, and leaves out
				// the edge itself.
				if (Other > Index && Boxes[static_cast<std::size_t>(Other)].Overlaps(Query))
				{
					OutIndices.push_back(Other);
				}
			}
			continue;
		}
		const int32 FirstChild = static_cast<int32>(&Node - Nodes.data()) + 1;
		Stack[StackSize++] = Node.SecondChild;
		Stack[StackSize++] = FirstChild;
	}
	// Leaves are visited in spatial order, so the ascending order has to be restored here.
	std::sort(OutIndices.begin(), OutIndices.end());
}

double FBFEdgeBoxTree::MarginFor(const FVector2D& BoundsMin, const FVector2D& BoundsMax)
{
	const double Extent = std::max({std::abs(BoundsMin.X), std::abs(BoundsMin.Y), std::abs(BoundsMax.X), std::abs(BoundsMax.Y)});
	// An extent of 10000 gives 1 + 0.02 = 1.02.
	const double Margin = 1.0 + 1.0e-6 * 2.0 * Extent;
	return std::isfinite(Margin) ? Margin : std::numeric_limits<double>::infinity();
}
