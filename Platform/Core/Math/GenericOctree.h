// TOctree2: a loose octree of elements that carry their own boxes. The root is a cube given by its
// centre and half-size; a cell holds up to Semantics::MaxElementsPerLeaf elements before it
// splits into eight children (child index bits: +X 1, +Y 2, +Z 4), down to MaxNodeDepth. An
// element goes to the child whose loose bounds (the cell grown by 1/LoosenessDenominator of its
// size) hold its whole box; one that fits no single child stays in the cell. The walks are depth
// first: a cell's elements, in insertion order, before its children, children 0 to 7. The tree
// only grows; elements are copied in.
//
// Semantics provides:
//   static constexpr int32 MaxElementsPerLeaf, MaxNodeDepth, LoosenessDenominator;
//   static FBoxCenterAndExtent GetBoundingBox(const ElementType&);
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Box.h"
#include "Platform/Core/Math/Vector.h"

#include <utility>
#include <vector>

// A box as centre and half-extents.
struct FBoxCenterAndExtent
{
	FVector Center;
	FVector Extent;

	constexpr FBoxCenterAndExtent() = default;
	constexpr FBoxCenterAndExtent(const FVector& InCenter, const FVector& InExtent)
		: Center(InCenter)
		, Extent(InExtent)
	{
	}
	explicit constexpr FBoxCenterAndExtent(const FBox& Box)
		: Center(Box.GetCenter())
		, Extent(Box.GetExtent())
	{
	}

	constexpr FBox GetBox() const { return FBox(Center - Extent, Center + Extent); }

	// Touching counts: on every axis the centres are at most the summed half-extents apart.
	friend constexpr bool Intersect(const FBoxCenterAndExtent& A, const FBoxCenterAndExtent& B)
	{
		for (int32 Axis = 0; Axis < 3; ++Axis)
		{
			const double Gap = A.Center[Axis] - B.Center[Axis];
			if ((Gap < 0 ? -Gap : Gap) > A.Extent[Axis] + B.Extent[Axis])
			{
				return false;
			}
		}
		return true;
	}
};

template <typename ElementType, typename OctreeSemantics> class TOctree2
{
public:
	using FNodeIndex = int32;
	static constexpr FNodeIndex NoChildren = -1;

	struct FNode
	{
		// The cell without looseness.
		FBoxCenterAndExtent Bounds;
		std::vector<ElementType> Elements;
		FNodeIndex FirstChild = NoChildren;
		int32 Depth = 0;

		bool IsLeaf() const { return FirstChild == NoChildren; }
	};

	TOctree2()
		: TOctree2(FVector(), 0.0)
	{
	}
	TOctree2(const FVector& Origin, double Extent)
	{
		Nodes.push_back(FNode{FBoxCenterAndExtent(Origin, FVector(Extent, Extent, Extent)), {}, NoChildren, 0});
	}

	void AddElement(const ElementType& Element)
	{
		const FBoxCenterAndExtent Box = OctreeSemantics::GetBoundingBox(Element);
		FNodeIndex Index = 0;
		while (!Nodes[Index].IsLeaf())
		{
			const FNodeIndex Child = FindContainingChild(Index, Box);
			if (Child == NoChildren)
			{
				break;
			}
			Index = Child;
		}
		Nodes[Index].Elements.push_back(Element);
		++ElementCount;
		if (Nodes[Index].IsLeaf() && static_cast<int32>(Nodes[Index].Elements.size()) > OctreeSemantics::MaxElementsPerLeaf
			&& Nodes[Index].Depth < OctreeSemantics::MaxNodeDepth)
		{
			Subdivide(Index);
		}
	}

	// Every element whose box meets the given box, in walk order.
	template <typename FuncType> void FindElementsWithBoundsTest(const FBoxCenterAndExtent& Box, FuncType&& Func) const
	{
		FindNodesWithPredicate([&Box](const FBoxCenterAndExtent& LooseBounds) { return Intersect(LooseBounds, Box); },
			[&Box, &Func](const FNode& Node) {
				for (const ElementType& Element : Node.Elements)
				{
					if (Intersect(OctreeSemantics::GetBoundingBox(Element), Box))
					{
						Func(Element);
					}
				}
			});
	}

	// Walks the cells whose loose bounds pass the predicate (a cell that fails is not entered,
	// nor are its children; the root is always entered); Func(node) sees each entered cell.
	template <typename PredicateType, typename FuncType> void FindNodesWithPredicate(PredicateType&& Predicate, FuncType&& Func) const
	{
		WalkNodes(0, Predicate, Func);
	}

	// Depth-first over every cell; Visit(node) answers whether to go on (false stops the walk).
	template <typename VisitType> void WalkNodesUntil(VisitType&& Visit) const { WalkUntil(0, Visit); }

	template <typename FuncType> void FindAllElements(FuncType&& Func) const
	{
		WalkNodesUntil([&Func](const FNode& Node) {
			for (const ElementType& Element : Node.Elements)
			{
				Func(Element);
			}
			return true;
		});
	}

	int32 GetNumElements() const { return ElementCount; }
	int32 GetNumNodes() const { return static_cast<int32>(Nodes.size()); }
	const FBoxCenterAndExtent& GetRootBounds() const { return Nodes[0].Bounds; }

private:
	FBoxCenterAndExtent LooseBounds(const FNode& Node) const
	{
		const FVector& Extent = Node.Bounds.Extent;
		return FBoxCenterAndExtent(Node.Bounds.Center, Extent + Extent * (1.0 / OctreeSemantics::LoosenessDenominator));
	}

	static bool Contains(const FBoxCenterAndExtent& Outer, const FBoxCenterAndExtent& Inner)
	{
		for (int32 Axis = 0; Axis < 3; ++Axis)
		{
			if (Inner.Center[Axis] - Inner.Extent[Axis] < Outer.Center[Axis] - Outer.Extent[Axis]
				|| Inner.Center[Axis] + Inner.Extent[Axis] > Outer.Center[Axis] + Outer.Extent[Axis])
			{
				return false;
			}
		}
		return true;
	}

	// The child on the side of the box's centre, when its loose bounds hold the whole box.
	FNodeIndex FindContainingChild(FNodeIndex Index, const FBoxCenterAndExtent& Box) const
	{
		const FNode& Node = Nodes[Index];
		int32 Bits = 0;
		for (int32 Axis = 0; Axis < 3; ++Axis)
		{
			if (Box.Center[Axis] > Node.Bounds.Center[Axis])
			{
				Bits |= 1 << Axis;
			}
		}
		const FNodeIndex Child = Node.FirstChild + Bits;
		return Contains(LooseBounds(Nodes[Child]), Box) ? Child : NoChildren;
	}

	void Subdivide(FNodeIndex Index)
	{
		const FBoxCenterAndExtent Bounds = Nodes[Index].Bounds;
		const FVector Half = Bounds.Extent * 0.5;
		const FNodeIndex First = static_cast<FNodeIndex>(Nodes.size());
		for (int32 Bits = 0; Bits < 8; ++Bits)
		{
			const FVector Center(Bounds.Center.X + ((Bits & 1) ? Half.X : -Half.X), Bounds.Center.Y + ((Bits & 2) ? Half.Y : -Half.Y),
				Bounds.Center.Z + ((Bits & 4) ? Half.Z : -Half.Z));
			Nodes.push_back(FNode{FBoxCenterAndExtent(Center, Half), {}, NoChildren, Nodes[Index].Depth + 1});
		}
		Nodes[Index].FirstChild = First;
		std::vector<ElementType> Kept;
		std::vector<ElementType> Moving = std::move(Nodes[Index].Elements);
		Nodes[Index].Elements.clear();
		ElementCount -= static_cast<int32>(Moving.size());
		for (ElementType& Element : Moving)
		{
			if (FindContainingChild(Index, OctreeSemantics::GetBoundingBox(Element)) == NoChildren)
			{
				Kept.push_back(std::move(Element));
				++ElementCount;
			}
			else
			{
				AddElementBelow(Index, std::move(Element));
			}
		}
		Nodes[Index].Elements = std::move(Kept);
	}

	void AddElementBelow(FNodeIndex Index, ElementType&& Element)
	{
		const FNodeIndex Child = FindContainingChild(Index, OctreeSemantics::GetBoundingBox(Element));
		Nodes[Child].Elements.push_back(std::move(Element));
		++ElementCount;
		if (static_cast<int32>(Nodes[Child].Elements.size()) > OctreeSemantics::MaxElementsPerLeaf
			&& Nodes[Child].Depth < OctreeSemantics::MaxNodeDepth)
		{
			Subdivide(Child);
		}
	}

	template <typename PredicateType, typename FuncType> void WalkNodes(FNodeIndex Index, PredicateType& Predicate, FuncType& Func) const
	{
		// The root is always entered: elements that reach past it are filed there.
		if (Index != 0 && !Predicate(LooseBounds(Nodes[Index])))
		{
			return;
		}
		Func(Nodes[Index]);
		if (!Nodes[Index].IsLeaf())
		{
			for (int32 Child = 0; Child < 8; ++Child)
			{
				WalkNodes(Nodes[Index].FirstChild + Child, Predicate, Func);
			}
		}
	}

	template <typename VisitType> bool WalkUntil(FNodeIndex Index, VisitType& Visit) const
	{
		if (!Visit(Nodes[Index]))
		{
			return false;
		}
		if (!Nodes[Index].IsLeaf())
		{
			for (int32 Child = 0; Child < 8; ++Child)
			{
				if (!WalkUntil(Nodes[Index].FirstChild + Child, Visit))
				{
					return false;
				}
			}
		}
		return true;
	}

	std::vector<FNode> Nodes;
	int32 ElementCount = 0;
};
