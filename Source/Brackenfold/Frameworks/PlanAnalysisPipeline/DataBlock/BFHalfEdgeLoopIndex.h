// FBFHalfEdgeLoopIndex: the loop each half-edge of a key plan belongs to, as the loop's element id
// in its traced set. Loops traced from a half-edge set are listed by their half-edges' record
// slots in that set, so neither filling nor reading the index hashes a key; a loop added on its own
// is listed by key. Looking a key up through the slots finds its record in the set the slots were
// taken from, which must stay as it was since.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Containers/Set.h"
#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFHalfEdgeKey.h"

#include <vector>

struct FBFHalfEdgeSet;

class FBFHalfEdgeLoopIndex
{
public:
	// From now on the slots are those of HalfEdges' records.
	void BindSlots(const FBFHalfEdgeSet& HalfEdges);
	void AddBySlot(int32 Slot, FSetElementId Loop) { BySlot[static_cast<std::size_t>(Slot)] = Loop; }
	void Add(const FBFHalfEdgeKey& HalfEdge, FSetElementId Loop) { ByKey.Add(HalfEdge, Loop); }
	void Empty();

	// The loop of the record in the bound slot, or an invalid id.
	[[nodiscard]] FSetElementId FindBySlot(int32 Slot) const
	{
		return Slot >= 0 && static_cast<std::size_t>(Slot) < BySlot.size() ? BySlot[static_cast<std::size_t>(Slot)] : FSetElementId();
	}
	[[nodiscard]] const FSetElementId* Find(const FBFHalfEdgeKey& HalfEdge) const;
	[[nodiscard]] bool Contains(const FBFHalfEdgeKey& HalfEdge) const { return Find(HalfEdge) != nullptr; }

private:
	const FBFHalfEdgeSet* Slots = nullptr;
	std::vector<FSetElementId> BySlot;
	TMap<FBFHalfEdgeKey, FSetElementId> ByKey;
};
