/*
 * Keeps two views of one grouping: a map from vertex to group index, and the member set at each
 * index. AddConnection writes both together, so each known vertex sits in exactly one group. The
 * lookups then need only the map, and equality can rely on the sets.
 */
#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFConnectedGroups.h"

#include "Platform/Core/Misc/AssertionMacros.h"

bool FBFConnectedGroups::AddConnection(const FGuid& A, const FGuid& B)
{
	const uint16* GroupOfA = GroupOfVertex.Find(A);
	const uint16* GroupOfB = GroupOfVertex.Find(B);
	if (GroupOfA != nullptr && GroupOfB != nullptr)
	{
		return true;
	}
	if (GroupOfA == nullptr && GroupOfB == nullptr)
	{
		if (!CanAddGroup(static_cast<int32>(Groups.size())))
		{
			return false;
		}
		// The check above keeps this cast exact: with 65535 groups the new index is 65535, while
		// one group more would wrap to 0.
		const uint16 NewGroup = static_cast<uint16>(Groups.size());
		TSet<FGuid>& Members = Groups.emplace_back();
		GroupOfVertex.Add(A, NewGroup);
		GroupOfVertex.Add(B, NewGroup);
		Members.Add(A);
		Members.Add(B);
		return true;
	}
	const FGuid& Unknown = GroupOfA == nullptr ? A : B;
	// The index is copied out because the pointers lead into GroupOfVertex, whose storage may move
	// when the vertex is added below.
	const uint16 Group = GroupOfA == nullptr ? *GroupOfB : *GroupOfA;
	Groups[Group].Add(Unknown);
	GroupOfVertex.Add(Unknown, Group);
	return true;
}

bool FBFConnectedGroups::CanAddGroup(int32 NumExistingGroups)
{
	return BF_ENSURE_MSGF(NumExistingGroups < MaxGroups, "Connected groups are full (%d groups); a connection was dropped", MaxGroups);
}

bool FBFConnectedGroups::AreConnected(const FGuid& A, const FGuid& B) const
{
	const uint16* GroupOfA = GroupOfVertex.Find(A);
	const uint16* GroupOfB = GroupOfVertex.Find(B);
	return GroupOfA != nullptr && GroupOfB != nullptr && *GroupOfA == *GroupOfB;
}

int32 FBFConnectedGroups::FindGroup(const FGuid& Vertex) const
{
	const uint16* Group = GroupOfVertex.Find(Vertex);
	return Group == nullptr ? INDEX_NONE : *Group;
}

void FBFConnectedGroups::Reset()
{
	GroupOfVertex.Empty();
	Groups.clear();
}

bool operator==(const FBFConnectedGroups& A, const FBFConnectedGroups& B)
{
	if (A.GroupOfVertex.Num() != B.GroupOfVertex.Num() || A.Groups.size() != B.Groups.size())
	{
		return false;
	}
	for (const auto& Entry : A.GroupOfVertex)
	{
		if (!B.GroupOfVertex.Contains(Entry.Key))
		{
			return false;
		}
	}
	// The map's indices need no comparison of their own, since equal member sets at each index
	// already imply them.
	for (std::size_t Index = 0; Index < A.Groups.size(); ++Index)
	{
		if (!A.Groups[Index].OrderIndependentCompareEqual(B.Groups[Index]))
		{
			return false;
		}
	}
	return true;
}
