// TBFQuadtreeLookup: the items of a quadtree that a filter picks, answered through a grid of their
// boxes in the order the tree's own box query reports them (a node's items, then its children
// south-west, south-east, north-west, north-east). A tree whose centre lines hold many items is so
// not walked for each query. Built from the tree once; the tree must not change while it is used.
#pragma once

#include "Source/Brackenfold/Utils/Geometry/BFBoxGrid.h"
#include "Source/Brackenfold/Utils/Spatial/BFQuadtreeNode.h"

#include <vector>

template <typename TreeType> class TBFQuadtreeLookup
{
public:
	using FItem = typename TreeType::FItem;

	template <typename FilterType> TBFQuadtreeLookup(const TreeType& Tree, FilterType&& Keep)
	{
		Collect(Tree, Keep);
		std::vector<FBox2D> Boxes;
		Boxes.reserve(Items.size());
		for (const FItem& Item : Items)
		{
			Boxes.push_back(Item.Box);
		}
		Grid = FBFBoxGrid(Boxes);
	}

	// The kept items' payloads whose boxes overlap the query (inclusive), in the tree's query order.
	[[nodiscard]] auto QueryBox(const FBox2D& Query) const
	{
		std::vector<decltype(FItem::Payload)> Found;
		for (const int32 Index : Grid.Query(Query))
		{
			const FItem& Item = Items[static_cast<std::size_t>(Index)];
			if (Item.Box.Max.X >= Query.Min.X && Query.Max.X >= Item.Box.Min.X && Item.Box.Max.Y >= Query.Min.Y
				&& Query.Max.Y >= Item.Box.Min.Y)
			{
				Found.push_back(Item.Payload);
			}
		}
		return Found;
	}

private:
	template <typename FilterType> void Collect(const TreeType& Node, FilterType& Keep)
	{
		for (const FItem& Item : Node.GetItems())
		{
			if (Keep(Item.Payload))
			{
				Items.push_back(Item);
			}
		}
		if (Node.IsSubdivided())
		{
			for (const auto Child : {TreeType::SouthWest, TreeType::SouthEast, TreeType::NorthWest, TreeType::NorthEast})
			{
				Collect(*Node.GetChild(Child), Keep);
			}
		}
	}

	std::vector<FItem> Items;
	FBFBoxGrid Grid;
};
