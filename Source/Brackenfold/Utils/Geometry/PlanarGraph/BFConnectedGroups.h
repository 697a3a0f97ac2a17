// FBFConnectedGroups: which vertices are to be treated as one point.
//
// A connection joins a new vertex to the group of a known one, or starts a group of two. Groups are
// never merged: connecting two vertices that are both known changes nothing, even when their groups
// differ, so chains of connections can leave near vertices apart. Group indices are 16-bit.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"

#include <vector>

class FBFConnectedGroups
{
public:
	static constexpr int32 MaxGroups = 65536;

	// Returns false, with an assertion report, when a new group would need a 65,537th index; the
	// connection is then not made.
	bool AddConnection(const FGuid& A, const FGuid& B);

	// Whether a new group may be made after NumExistingGroups; reports once when not.
	[[nodiscard]] static bool CanAddGroup(int32 NumExistingGroups);

	// False when either vertex is unknown; a known vertex is connected to itself.
	[[nodiscard]] bool AreConnected(const FGuid& A, const FGuid& B) const;

	// The group index of a vertex, or INDEX_NONE.
	[[nodiscard]] int32 FindGroup(const FGuid& Vertex) const;

	[[nodiscard]] int32 NumGroups() const { return static_cast<int32>(Groups.size()); }
	// The members of a group in the order they joined it.
	[[nodiscard]] const TSet<FGuid>& GetGroup(int32 GroupIndex) const { return Groups[static_cast<std::size_t>(GroupIndex)]; }
	[[nodiscard]] const std::vector<TSet<FGuid>>& GetGroups() const { return Groups; }

	void Reset();

	// The same vertices, and the same number of groups with the same members at each index.
	friend bool operator==(const FBFConnectedGroups& A, const FBFConnectedGroups& B);

private:
	TMap<FGuid, uint16> GroupOfVertex;
	std::vector<TSet<FGuid>> Groups;
};
