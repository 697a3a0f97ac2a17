// TBFSlotList: a short list whose order follows the slot rules of TSet: an added element takes the
// slot freed most recently, else goes to the end; iteration runs in slot order; Compact closes the
// holes keeping the order. The boolean engine keeps each node's edges in one, so that its edge
// order (and with it every tie of the angle sort) is the one a GUID-keyed set would give, without
// hashing. Lookups scan the list: a node has a handful of edges.
#pragma once

#include "Platform/Core/CoreTypes.h"

#include <vector>

template <typename ElementType>
class TBFSlotList
{
public:
	void Clear()
	{
		Slots.clear();
		Used.clear();
		Free.clear();
		NumUsed = 0;
	}

	[[nodiscard]] int32 Num() const { return NumUsed; }
	[[nodiscard]] bool IsEmpty() const { return NumUsed == 0; }

	// The slot of the first element that matches, or INDEX_NONE.
	template <typename PredicateType>
	[[nodiscard]] int32 FindSlot(PredicateType&& Matches) const
	{
		for (std::size_t Slot = 0; Slot < Slots.size(); ++Slot)
		{
			if (Used[Slot] != 0 && Matches(Slots[Slot]))
			{
				return static_cast<int32>(Slot);
			}
		}
		return INDEX_NONE;
	}

	// Returns the slot the element went to.
	int32 Add(const ElementType& Element)
	{
		++NumUsed;
		if (!Free.empty())
		{
			const int32 Slot = Free.back();
			Free.pop_back();
			Slots[static_cast<std::size_t>(Slot)] = Element;
			Used[static_cast<std::size_t>(Slot)] = 1;
			return Slot;
		}
		Slots.push_back(Element);
		Used.push_back(1);
		return static_cast<int32>(Slots.size()) - 1;
	}

	void RemoveAt(int32 Slot)
	{
		Used[static_cast<std::size_t>(Slot)] = 0;
		Free.push_back(Slot);
		--NumUsed;
	}

	[[nodiscard]] ElementType& operator[](int32 Slot) { return Slots[static_cast<std::size_t>(Slot)]; }
	[[nodiscard]] const ElementType& operator[](int32 Slot) const { return Slots[static_cast<std::size_t>(Slot)]; }
	[[nodiscard]] bool IsUsed(int32 Slot) const { return Used[static_cast<std::size_t>(Slot)] != 0; }
	// One past the last slot, holes included.
	[[nodiscard]] int32 NumSlots() const { return static_cast<int32>(Slots.size()); }

	void Compact()
	{
		std::size_t Target = 0;
		for (std::size_t Slot = 0; Slot < Slots.size(); ++Slot)
		{
			if (Used[Slot] != 0)
			{
				Slots[Target] = Slots[Slot];
				Used[Target] = 1;
				++Target;
			}
		}
		Slots.resize(Target);
		Used.resize(Target);
		Free.clear();
	}

	// The elements in slot order.
	template <typename VisitorType>
	void ForEach(VisitorType&& Visit) const
	{
		for (std::size_t Slot = 0; Slot < Slots.size(); ++Slot)
		{
			if (Used[Slot] != 0)
			{
				Visit(Slots[Slot]);
			}
		}
	}

private:
	std::vector<ElementType> Slots;
	std::vector<uint8> Used;
	std::vector<int32> Free;
	int32 NumUsed = 0;
};
