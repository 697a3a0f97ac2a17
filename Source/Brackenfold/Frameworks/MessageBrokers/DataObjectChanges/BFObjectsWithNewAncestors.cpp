/*
 * Compares two snapshots through their diff to find objects present in both whose chain of
 * containers changed. Each diff entry that was added, removed or had its children changed is
 * checked against its counterpart in the other snapshot, and a child listed on one side only is
 * collected with its current descendants. The lambdas share one set of seen ids, so the result
 * holds each id once, in the order met.
 */
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFObjectsWithNewAncestors.h"

#include "Platform/Core/Containers/Set.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFProjectSnapshot.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFSnapshotDiff.h"

std::vector<FGuid> BFCollectObjectsWithNewAncestors(
	const FBFProjectSnapshot& Previous, const FBFProjectSnapshot& New, const FBFSnapshotDiff& Diff)
{
	std::vector<FGuid> Found;
	TSet<FGuid> Seen;
	const auto Add = [&](const FGuid& Id) {
		bool bAlreadySeen = false;
		Seen.Add(Id, &bAlreadySeen);
		if (!bAlreadySeen)
		{
			Found.push_back(Id);
		}
	};
	// The object, when it is in both snapshots, and everything below it now.
	const auto AddWithBelow = [&](const FGuid& Id) {
		const FBFSnapshotNode* Node = New.FindNode(Id);
		// An object that is new or gone is left out here, though new objects below a kept one are
		// still added.
		if (Node == nullptr || !Previous.Contains(Id) || Seen.Contains(Id))
		{
			return;
		}
		Add(Id);
		for (const UBFBaseDataObject* Below : Node->Descendants)
		{
			if (const FBFSnapshotNode* BelowNode = New.FindNode(Below))
			{
				Add(BelowNode->ObjectId);
			}
		}
	};
	constexpr uint16 Lost = BFSnapshotDiffFlags::Removed;
	constexpr uint16 Relinked = BFSnapshotDiffFlags::Added | BFSnapshotDiffFlags::ChildrenChanged;
	for (const auto& [Id, Entry] : Diff.GetEntries())
	{
		if ((Entry.Flags & (Lost | Relinked)) == 0)
		{
			continue;
		}
		// Removed, the entry's node is the previous snapshot's; else the new one's.
		const FBFProjectSnapshot& Own = (Entry.Flags & Lost) != 0 ? Previous : New;
		// For an added entry the counterpart is null, so its whole child list goes to
		// AddWithBelow, which drops those the previous snapshot lacks.
		const FBFProjectSnapshot& Other = &Own == &Previous ? New : Previous;
		const FBFSnapshotNode* OtherNode = Other.FindNode(Id);
		for (const UBFBaseDataObject* Child : Entry.Node->Children)
		{
			if (OtherNode == nullptr || !OtherNode->Children.Contains(Child))
			{
				if (const FBFSnapshotNode* ChildNode = Own.FindNode(Child))
				{
					AddWithBelow(ChildNode->ObjectId);
				}
			}
		}
		// The children a container that stays no longer lists.
		if (OtherNode != nullptr && &Other == &Previous)
		{
			for (const UBFBaseDataObject* Child : OtherNode->Children)
			{
				if (!Entry.Node->Children.Contains(Child))
				{
					if (const FBFSnapshotNode* ChildNode = Previous.FindNode(Child))
					{
						AddWithBelow(ChildNode->ObjectId);
					}
				}
			}
		}
	}
	return Found;
}
