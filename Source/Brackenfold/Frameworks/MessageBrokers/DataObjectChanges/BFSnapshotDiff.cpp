#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFSnapshotDiff.h"

#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFProjectSnapshot.h"

FBFSnapshotDiff FBFSnapshotDiff::Compute(const FBFProjectSnapshot& New, const FBFProjectSnapshot& Previous)
{
	FBFSnapshotDiff Diff;
	for (const auto& [Id, PreviousNode] : Previous.GetNodesById())
	{
		if (!New.Contains(Id))
		{
			Diff.MarkChange(*PreviousNode, BFSnapshotDiffFlags::Removed);
		}
	}
	for (const auto& [Id, NewNode] : New.GetNodesById())
	{
		const FBFSnapshotNode* PreviousNode = Previous.FindNode(Id);
		if (PreviousNode == nullptr)
		{
			Diff.MarkChange(*NewNode, BFSnapshotDiffFlags::Added);
			continue;
		}
		if (NewNode->OrderedChildrenHash != PreviousNode->OrderedChildrenHash)
		{
			Diff.MarkChange(*NewNode, BFSnapshotDiffFlags::OrderedChildrenChanged);
		}
		// Equal sizes and hashes stand for equal sets.
		if (NewNode->Children.Num() != PreviousNode->Children.Num() || NewNode->ChildrenHash != PreviousNode->ChildrenHash)
		{
			Diff.MarkChange(*NewNode, BFSnapshotDiffFlags::ChildrenChanged);
		}
		if (NewNode->Descendants.Num() != PreviousNode->Descendants.Num() || NewNode->DescendantsHash != PreviousNode->DescendantsHash)
		{
			Diff.MarkChange(*NewNode, BFSnapshotDiffFlags::DescendantsChanged);
		}
	}
	return Diff;
}

void FBFSnapshotDiff::MarkChange(const FBFSnapshotNode& Node, uint16 Flag)
{
	PresentFlags |= Flag;
	FEntry& Entry = Entries.FindOrAdd(Node.ObjectId);
	if (Entry.Node == nullptr)
	{
		Entry.Node = &Node;
	}
	Entry.Flags |= Flag;
	CollectedByMask.clear();
}

const std::vector<const FBFSnapshotNode*>& FBFSnapshotDiff::CollectObjects(uint16 Mask) const
{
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
