/*
 * Compares two snapshots by GUID and records per object which kinds of change it had. Compute
 * marks removed objects first, then walks the new snapshot and marks each object as added or by
 * how its sets changed; both paths end in MarkChange, which fills the entries that CollectObjects
 * later filters by mask. Entries point at nodes of the two snapshots, so these must outlive the
 * difference and keep those nodes unchanged.
 */
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFSnapshotDiff.h"

#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFProjectSnapshot.h"

#include <algorithm>

FBFSnapshotDiff FBFSnapshotDiff::Compute(const FBFProjectSnapshot& New, const FBFProjectSnapshot& Previous)
{
	FBFSnapshotDiff Diff;
	std::vector<const FBFSnapshotNode*> Removed;
	for (const auto& [Id, PreviousNode] : Previous.GetNodesById())
	{
		if (!New.Contains(Id))
		{
			Removed.push_back(PreviousNode);
		}
	}
	// The sort is needed only once the map no longer lists nodes in the walk's order; Position
	// restores it.
	if (!Previous.IsMapInWalkOrder())
	{
		std::sort(Removed.begin(), Removed.end(), [](const FBFSnapshotNode* A, const FBFSnapshotNode* B) { return A->Position < B->Position; });
	}
	for (const FBFSnapshotNode* Node : Removed)
	{
		Diff.MarkChange(*Node, BFSnapshotDiffFlags::Removed);
	}
	std::vector<const FBFSnapshotNode*> NewNodes;
	if (New.IsMapInWalkOrder())
	{
		NewNodes.reserve(static_cast<std::size_t>(New.Num()));
		for (const auto& [Id, NewNode] : New.GetNodesById())
		{
			NewNodes.push_back(NewNode);
		}
	}
	else
	{
		NewNodes = New.GetNodesInWalkOrder();
	}
	for (const FBFSnapshotNode* NewNode : NewNodes)
	{
		const FGuid& Id = NewNode->ObjectId;
		const FBFSnapshotNode* PreviousNode = Previous.FindNode(Id);
		if (PreviousNode == nullptr)
		{
			Diff.MarkChange(*NewNode, BFSnapshotDiffFlags::Added);
			// An added object has no earlier sets to compare, so it carries the Added flag alone.
			continue;
		}
		Diff.MarkSetChanges(*NewNode, FBFSnapshotNodeSets::Of(*PreviousNode));
	}
	return Diff;
}

FBFSnapshotNodeSets FBFSnapshotNodeSets::Of(const FBFSnapshotNode& Node)
{
	return FBFSnapshotNodeSets{Node.OrderedChildrenHash, Node.Children.Num(), Node.ChildrenHash, Node.Descendants.Num(), Node.DescendantsHash};
}

void FBFSnapshotDiff::MarkSetChanges(const FBFSnapshotNode& Node, const FBFSnapshotNodeSets& Before)
{
	const FBFSnapshotNodeSets Now = FBFSnapshotNodeSets::Of(Node);
	// Children that only swap places change this hash but not ChildrenHash, so such a node gets
	// flag 16 without flag 8.
	if (Now.OrderedChildrenHash != Before.OrderedChildrenHash)
	{
		MarkChange(Node, BFSnapshotDiffFlags::OrderedChildrenChanged);
	}
	// Replacing one child by another keeps the count, and only the hash shows it.
	if (Now.NumChildren != Before.NumChildren || Now.ChildrenHash != Before.ChildrenHash)
	{
		MarkChange(Node, BFSnapshotDiffFlags::ChildrenChanged);
	}
	if (Now.NumDescendants != Before.NumDescendants || Now.DescendantsHash != Before.DescendantsHash)
	{
		MarkChange(Node, BFSnapshotDiffFlags::DescendantsChanged);
	}
}

void FBFSnapshotDiff::MarkChange(const FBFSnapshotNode& Node, uint16 Flag)
{
	PresentFlags |= Flag;
	FEntry& Entry = Entries.FindOrAdd(Node.ObjectId);
	// The first node marked for a GUID stays; later marks only add bits, as 16 and then 8 give 24.
	if (Entry.Node == nullptr)
	{
		Entry.Node = &Node;
	}
	Entry.Flags |= Flag;
	// A memoised list could lack this entry, so all are dropped. References returned by
	// CollectObjects before this call are no longer valid.
	CollectedByMask.clear();
}

const std::vector<const FBFSnapshotNode*>& FBFSnapshotDiff::CollectObjects(uint16 Mask) const
{
	// Only the first request for a mask fills its list, even if that list stays empty. Adding
	// other masks leaves references to earlier lists valid, as unordered_map does not move its
	// elements.
	auto [Found, bInserted] = CollectedByMask.try_emplace(Mask);
	if (bInserted)
	{
		for (const auto& [Id, Entry] : Entries)
		{
			if ((Entry.Flags & Mask) != 0)
			{
				Found->second.push_back(Entry.Node);
			}
		}
	}
	return Found->second;
}

std::string FBFSnapshotDiff::DescribeDifference(const FBFSnapshotDiff& Actual, const FBFSnapshotDiff& Expected)
{
	std::vector<std::pair<FGuid, uint16>> ActualEntries;
	std::vector<std::pair<FGuid, uint16>> ExpectedEntries;
	for (const auto& [Id, Entry] : Actual.Entries)
	{
		ActualEntries.emplace_back(Id, Entry.Flags);
	}
	for (const auto& [Id, Entry] : Expected.Entries)
	{
		ExpectedEntries.emplace_back(Id, Entry.Flags);
	}
	// Runs to the end of the longer list, so a surplus entry is reported against "nothing". The
	// size tests come before the indexing for the same reason.
	for (std::size_t Index = 0; Index < ActualEntries.size() || Index < ExpectedEntries.size(); ++Index)
	{
		if (Index >= ActualEntries.size() || Index >= ExpectedEntries.size() || ActualEntries[Index] != ExpectedEntries[Index])
		{
			const auto Describe = [Index](const std::vector<std::pair<FGuid, uint16>>& Entries) {
				return Index < Entries.size() ? Entries[Index].first.ToString(EGuidFormats::Digits) + " flags " + std::to_string(Entries[Index].second)
											  : std::string("nothing");
			};
			return "the difference's entry " + std::to_string(Index) + " is " + Describe(ActualEntries) + " where " + Describe(ExpectedEntries)
				+ " was expected";
		}
	}
	return std::string();
}
