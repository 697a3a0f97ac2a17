// FBFQuadtreeNode: the 2D region quadtree of the panelizer, the instance connection index and the
// gravity graph. Each item carries a box and a payload; an item is stored in the deepest node
// whose one child alone cannot hold it, so items that straddle a centre line stay in the parent.
// A leaf holds up to InlineItems items before the next insertion subdivides it, unless its
// diagonal is at most the minimum size. Items leave only through RemoveOverlapping, and nodes never
// merge again. Built by one thread, then read.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Box2D.h"
#include "Platform/Core/Math/Vector2D.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

template <typename PayloadType, int32 InlineItems> class FBFQuadtreeNode
{
public:
	struct FItem
	{
		FBox2D Box;
		PayloadType Payload;
	};

	enum EChild : int32
	{
		NorthWest = 0,
		NorthEast = 1,
		SouthWest = 2,
		SouthEast = 3,
	};

	FBFQuadtreeNode(const FBox2D& InBox, float InMinimumSize)
		: Box(InBox)
		, Center((InBox.Min.X + InBox.Max.X) * 0.5, (InBox.Min.Y + InBox.Max.Y) * 0.5)
		, MinimumSize(InMinimumSize)
	{
		Items.reserve(InlineItems);
	}

	// Writes the children the box overlaps, in the order south-west, south-east, north-west,
	// north-east (touching a centre line counts on both sides); 0 when not subdivided.
	int32 GetOverlappingChildren(const FBox2D& Query, std::array<FBFQuadtreeNode*, 4>& OutChildren) const
	{
		if (!bSubdivided)
		{
			return 0;
		}
		int32 Count = 0;
		if (Center.X >= Query.Min.X && Center.Y >= Query.Min.Y)
		{
			OutChildren[Count++] = Children[SouthWest].get();
		}
		if (Center.X <= Query.Max.X && Center.Y >= Query.Min.Y)
		{
			OutChildren[Count++] = Children[SouthEast].get();
		}
		if (Center.X >= Query.Min.X && Center.Y <= Query.Max.Y)
		{
			OutChildren[Count++] = Children[NorthWest].get();
		}
		if (Center.X <= Query.Max.X && Center.Y <= Query.Max.Y)
		{
			OutChildren[Count++] = Children[NorthEast].get();
		}
		return Count;
	}

	void Insert(const PayloadType& Payload, const FBox2D& ItemBox)
	{
		FBFQuadtreeNode* Node = this;
		std::array<FBFQuadtreeNode*, 4> Overlapping{};
		while (true)
		{
			const int32 Count = Node->GetOverlappingChildren(ItemBox, Overlapping);
			if (Count == 1)
			{
				Node = Overlapping[0];
				continue;
			}
			// A box no child can hold (NaN or inverted bounds) stays here; a subdivided node is
			// never subdivided again, which would drop its children's items.
			if (Count == 0 && Node->CanSubdivide())
			{
				Node->Subdivide();
				continue;
			}
			break;
		}
		Node->Items.push_back(FItem{ItemBox, Payload});
	}

	void Subdivide()
	{
		const double HalfWidth = (Box.Max.X - Box.Min.X) / 2.0;
		const double HalfHeight = (Box.Max.Y - Box.Min.Y) / 2.0;
		Children[NorthWest] = std::make_unique<FBFQuadtreeNode>(
			FBox2D(FVector2D(Center.X - HalfWidth, Center.Y), FVector2D(Center.X, Center.Y + HalfHeight)), MinimumSize);
		Children[NorthEast] = std::make_unique<FBFQuadtreeNode>(FBox2D(Center, Box.Max), MinimumSize);
		Children[SouthWest] = std::make_unique<FBFQuadtreeNode>(FBox2D(Box.Min, Center), MinimumSize);
		Children[SouthEast] = std::make_unique<FBFQuadtreeNode>(
			FBox2D(FVector2D(Center.X, Center.Y - HalfHeight), FVector2D(Center.X + HalfWidth, Center.Y)), MinimumSize);
		bSubdivided = true;
		std::vector<FItem> Kept;
		Kept.reserve(InlineItems);
		std::array<FBFQuadtreeNode*, 4> Overlapping{};
		for (FItem& Item : Items)
		{
			if (GetOverlappingChildren(Item.Box, Overlapping) == 1)
			{
				Overlapping[0]->Items.push_back(std::move(Item));
			}
			else
			{
				Kept.push_back(std::move(Item));
			}
		}
		Items = std::move(Kept);
	}

	// Every item whose box overlaps the query (inclusive), a node's items before its children's.
	template <typename FuncType> void ForEachOverlapping(const FBox2D& Query, FuncType&& Func) const
	{
		for (const FItem& Item : Items)
		{
			if (Item.Box.Max.X >= Query.Min.X && Query.Max.X >= Item.Box.Min.X && Item.Box.Max.Y >= Query.Min.Y
				&& Query.Max.Y >= Item.Box.Min.Y)
			{
				Func(Item);
			}
		}
		std::array<FBFQuadtreeNode*, 4> Overlapping{};
		const int32 Count = GetOverlappingChildren(Query, Overlapping);
		for (int32 Index = 0; Index < Count; ++Index)
		{
			Overlapping[Index]->ForEachOverlapping(Query, Func);
		}
	}

	// Removes every item whose box overlaps the query and whose payload the predicate picks; the
	// others keep their order. Returns how many were removed.
	template <typename FuncType> int32 RemoveOverlapping(const FBox2D& Query, FuncType&& ShouldRemove)
	{
		const std::size_t Before = Items.size();
		std::erase_if(Items, [&](const FItem& Item) {
			return Item.Box.Max.X >= Query.Min.X && Query.Max.X >= Item.Box.Min.X && Item.Box.Max.Y >= Query.Min.Y
				&& Query.Max.Y >= Item.Box.Min.Y && ShouldRemove(Item.Payload);
		});
		int32 Removed = static_cast<int32>(Before - Items.size());
		std::array<FBFQuadtreeNode*, 4> Overlapping{};
		const int32 Count = GetOverlappingChildren(Query, Overlapping);
		for (int32 Index = 0; Index < Count; ++Index)
		{
			Removed += Overlapping[Index]->RemoveOverlapping(Query, ShouldRemove);
		}
		return Removed;
	}

	std::vector<PayloadType> QueryBox(const FBox2D& Query) const
	{
		std::vector<PayloadType> Found;
		ForEachOverlapping(Query, [&Found](const FItem& Item) { Found.push_back(Item.Payload); });
		return Found;
	}

	// A tree of the same shape whose items carry MapPayload(payload) in place of each payload, so
	// a copy answers every query with the same items in the same order. MapPayload returns the
	// new payload, or none to leave the item out.
	template <typename NewPayloadType, typename FuncType>
	std::unique_ptr<FBFQuadtreeNode<NewPayloadType, InlineItems>> CloneMapped(FuncType&& MapPayload) const
	{
		auto Copy = std::make_unique<FBFQuadtreeNode<NewPayloadType, InlineItems>>(Box, MinimumSize);
		CloneInto(*Copy, MapPayload);
		return Copy;
	}

	const std::vector<FItem>& GetItems() const { return Items; }
	const FBFQuadtreeNode* GetChild(EChild Child) const { return Children[Child].get(); }
	bool IsSubdivided() const { return bSubdivided; }
	const FBox2D& GetBox() const { return Box; }

private:
	template <typename OtherPayloadType, int32 OtherInlineItems> friend class FBFQuadtreeNode;

	template <typename NewNodeType, typename FuncType> void CloneInto(NewNodeType& Copy, FuncType& MapPayload) const
	{
		for (const FItem& Item : Items)
		{
			if (auto Payload = MapPayload(Item.Payload))
			{
				Copy.Items.push_back({Item.Box, std::move(*Payload)});
			}
		}
		if (bSubdivided)
		{
			for (int32 Child = 0; Child < 4; ++Child)
			{
				Copy.Children[Child] = std::make_unique<NewNodeType>(Children[Child]->Box, MinimumSize);
				Children[Child]->CloneInto(*Copy.Children[Child], MapPayload);
			}
			Copy.bSubdivided = true;
		}
	}

	// A leaf that is full and whose diagonal is longer than the minimum size.
	bool CanSubdivide() const
	{
		const double Width = Box.Max.X - Box.Min.X;
		const double Height = Box.Max.Y - Box.Min.Y;
		const float MinimumSquared = MinimumSize * MinimumSize;
		return !bSubdivided && Width * Width + Height * Height > MinimumSquared && static_cast<int32>(Items.size()) >= InlineItems;
	}

	std::vector<FItem> Items;
	std::array<std::unique_ptr<FBFQuadtreeNode>, 4> Children;
	FBox2D Box;
	FVector2D Center;
	float MinimumSize;
	bool bSubdivided = false;
};
