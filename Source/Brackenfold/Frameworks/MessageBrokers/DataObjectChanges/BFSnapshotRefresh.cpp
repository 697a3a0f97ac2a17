#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFSnapshotRefresh.h"

#include "Platform/Tasks/ParallelFor.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFProjectSnapshot.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFSnapshotDiff.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFSnapshotRefreshPlan.h"

#include <algorithm>

using namespace BFSnapshotRefreshPlan;

bool BFSnapshotRefreshPlan::PlaceLabels(const std::vector<FOrderItem>& Items, uint64 MaxStep)
{
	std::size_t Index = 0;
	while (Index < Items.size())
	{
		if (Items[Index].NewLabels.empty())
		{
			++Index;
			continue;
		}
		std::size_t End = Index;
		uint64 Count = 0;
		while (End < Items.size() && !Items[End].NewLabels.empty())
		{
			Count += Items[End].NewLabels.size();
			++End;
		}
		if (Index == 0 || End == Items.size())
		{
			return false;
		}
		const uint64 Low = Items[Index - 1].High;
		const uint64 High = Items[End].Low;
		if (High <= Low || High - Low - 1 < Count)
		{
			return false;
		}
		// The run takes the lower half of its gap where it can: the next run placed above it (the
		// next append) finds half the room, not a fraction of a step.
		const uint64 Even = (High - Low) / (Count + 1);
		const uint64 Half = Even / 2;
		const uint64 Step = std::min(Half > 0 ? Half : Even, MaxStep);
		uint64 Label = Low;
		for (std::size_t Item = Index; Item < End; ++Item)
		{
			for (uint64* NewLabel : Items[Item].NewLabels)
			{
				Label += Step;
				*NewLabel = Label;
			}
		}
		Index = End;
	}
	return true;
}

std::vector<uint64*> BFSnapshotRefreshPlan::SubtreeLabels(const std::vector<FBFSnapshotNode*>& Subtree)
{
	std::vector<uint64*> Labels;
	for (std::size_t Index = 0; Index < Subtree.size(); ++Index)
	{
		FBFSnapshotNode* Node = Subtree[Index];
		if (Index > 0)
		{
			Labels.push_back(&Node->Position);
		}
		Labels.push_back(&Node->RangeStart);
		Labels.push_back(&Node->ChildEntriesEnd);
		Labels.push_back(&Node->RangeEnd);
	}
	std::sort(Labels.begin(), Labels.end(), [](const uint64* A, const uint64* B) { return *A < *B; });
	return Labels;
}

// A referrer that finished after the node it refers to read that node's final descendants.
// Referrers are among a node's ancestors.
void BFSnapshotRefreshPlan::FindReceivers(const FBFProjectSnapshot& Snapshot, FBFSnapshotNode& Container, std::vector<FBFSnapshotNode*>& OutReceivers)
{
	OutReceivers.push_back(&Container);
	TSet<const FBFSnapshotNode*> Seen;
	Seen.Add(&Container);
	for (std::size_t Index = 0; Index < OutReceivers.size(); ++Index)
	{
		const FBFSnapshotNode* Node = OutReceivers[Index];
		for (const UBFBaseDataObject* Ancestor : Node->Ancestors)
		{
			FBFSnapshotNode* Referrer = const_cast<FBFProjectSnapshot&>(Snapshot).FindMutableNode(Ancestor);
			if (Referrer != nullptr && Referrer->RangeEnd > Node->RangeEnd && Referrer->Children.Contains(Node->Object) && !Seen.Contains(Referrer))
			{
				Seen.Add(Referrer);
				OutReceivers.push_back(Referrer);
			}
		}
	}
}

bool BFSnapshotRefreshPlan::PlanRemoval(FBFProjectSnapshot& Snapshot, FContainerPlan& Plan, FBFSnapshotNode& Child, TSet<const FBFSnapshotNode*>& Removing)
{
	if (Child.Maker != Plan.Container->Object || Child.Referrers != 1)
	{
		return false;
	}
	Plan.RemovedChildren.push_back(&Child);
	std::vector<FBFSnapshotNode*> Pending{&Child};
	while (!Pending.empty())
	{
		FBFSnapshotNode* Node = Pending.back();
		Pending.pop_back();
		Plan.RemovedNodes.push_back(Node);
		Removing.Add(Node);
		for (const UBFBaseDataObject* Below : Node->Children)
		{
			FBFSnapshotNode* BelowNode = Snapshot.FindMutableNode(Below);
			if (BelowNode == nullptr || BelowNode->Maker != Node->Object || BelowNode->Referrers != 1)
			{
				return false;
			}
			Pending.push_back(BelowNode);
		}
	}
	return true;
}

bool BFSnapshotRefreshPlan::PlanContainer(
	FBFProjectSnapshot& Snapshot, FBFProjectSnapshot& Scratch, FContainerPlan& Plan, TSet<const FBFSnapshotNode*>& Removing)
{
	FBFSnapshotNode& Container = *Plan.Container;
	UBFBaseDataObject* Object = Container.WeakObject.Get();
	UBFProjectData* Project = Snapshot.GetProject();
	if (Object == nullptr || Project == nullptr)
	{
		return false;
	}
	FindReceivers(Snapshot, Container, Plan.Receivers);

	std::vector<UBFBaseDataObject*> Candidates;
	FBFProjectSnapshot::CollectChildCandidates(Object, Candidates);
	FBFObjectIdentitySet StillChildren;
	// The walk of the container: its start, its made children's entries, their walks, its end.
	std::vector<FOrderItem> Entries;
	std::vector<FOrderItem> Walks;
	// The new children, walked once all references are looked at, and where their items stand.
	std::vector<UBFBaseDataObject*> NewChildren;
	std::vector<std::size_t> NewItems;
	uint64 LastKeptEntry = 0;
	for (UBFBaseDataObject* Child : Candidates)
	{
		const FGuid ChildId = Child->GetObjectId();
		if (FBFSnapshotNode* ChildNode = Snapshot.FindMutableNode(ChildId))
		{
			// A link to a node the container did not list before changes who reaches it.
			if (ChildNode->Object != Child || !Container.Children.Contains(Child) || Removing.Contains(ChildNode))
			{
				return false;
			}
			StillChildren.Add(Child);
			if (ChildNode->Maker == Container.Object)
			{
				// Children made in another order are walked in another order.
				if (ChildNode->Position <= LastKeptEntry)
				{
					return false;
				}
				LastKeptEntry = ChildNode->Position;
				Entries.push_back(FOrderItem{ChildNode->Position, ChildNode->Position, {}});
				Walks.push_back(FOrderItem{ChildNode->RangeStart, ChildNode->RangeEnd, {}});
			}
			continue;
		}
		if (!ChildId.IsValid() || Project->FindObjectByGuid(ChildId) == nullptr)
		{
			continue;
		}
		NewChildren.push_back(Child);
		NewItems.push_back(Entries.size());
		Entries.emplace_back();
		Walks.emplace_back();
	}
	const std::size_t FirstSubtree = Scratch.NumSubtrees();
	if (!Scratch.PopulateSubtrees(NewChildren, Container, Snapshot))
	{
		return false;
	}
	for (std::size_t New = 0; New < NewChildren.size(); ++New)
	{
		const std::size_t Subtree = FirstSubtree + New;
		Plan.NewSubtrees.push_back(Subtree);
		Entries[NewItems[New]].NewLabels = {&Scratch.GetSubtree(Subtree).front()->Position};
		Walks[NewItems[New]].NewLabels = SubtreeLabels(Scratch.GetSubtree(Subtree));
	}
	// The children the container lost.
	for (const UBFBaseDataObject* Child : Container.Children)
	{
		if (StillChildren.Contains(Child))
		{
			continue;
		}
		FBFSnapshotNode* ChildNode = Snapshot.FindMutableNode(Child);
		if (ChildNode == nullptr || !PlanRemoval(Snapshot, Plan, *ChildNode, Removing))
		{
			return false;
		}
	}
	if (Plan.NewSubtrees.empty())
	{
		return true;
	}
	std::vector<FOrderItem> Items;
	Items.push_back(FOrderItem{Container.RangeStart, Container.RangeStart, {}});
	Items.insert(Items.end(), Entries.begin(), Entries.end());
	Items.push_back(FOrderItem{Container.ChildEntriesEnd, Container.ChildEntriesEnd, {}});
	Items.insert(Items.end(), Walks.begin(), Walks.end());
	Items.push_back(FOrderItem{Container.RangeEnd, Container.RangeEnd, {}});
	return PlaceLabels(Items);
}

namespace
{
// A registered object that nothing in the snapshot reached before and no container looked at now
// refers to: registered before it is linked, as objects are made. Its outer, or the first of its
// outers with a node (those between having none, made just as well), does not list it, and the next
// refreshes look for it there (the broker keeps it among the unfound registrations).
bool IsNotLinkedYet(const FBFProjectSnapshot& Snapshot, const FBFRegistryChange& Change, const UBFBaseDataObject* Registered,
	const FBFSnapshotNode* Old)
{
	if (Change.Kind != EBFRegistryChangeKind::Registered || Old != nullptr || Change.Object.Get() != Registered)
	{
		return false;
	}
	const UBFBaseDataObject* Below = Registered;
	for (const UBFBaseDataObject* Outer = Cast<UBFBaseDataObject>(Registered->GetOuter()); Outer != nullptr;
		 Outer = Cast<UBFBaseDataObject>(Outer->GetOuter()))
	{
		if (const FBFSnapshotNode* OuterNode = Snapshot.FindNode(Outer))
		{
			return !OuterNode->Children.Contains(Below);
		}
		Below = Outer;
	}
	return false;
}

// Every logged registration must have been found (or, where allowed, be of an object not linked
// yet, counted in NumNotLinkedYet) and every unregistration must be gone.
bool ExplainsLog(const FBFProjectSnapshot& Snapshot, const FBFProjectSnapshot& Scratch, const std::vector<FBFRegistryChange>& Changes,
	const TSet<const FBFSnapshotNode*>& Removing, bool bAllowNotLinkedYet, int32& NumNotLinkedYet)
{
	const UBFProjectData* Project = Snapshot.GetProject();
	for (const FBFRegistryChange& Change : Changes)
	{
		const UBFBaseDataObject* Registered = Project->FindObjectByGuid(Change.Id);
		const FBFSnapshotNode* Old = Snapshot.FindNode(Change.Id);
		const bool bStays = Old != nullptr && !Removing.Contains(Old);
		if (Registered == nullptr)
		{
			if (bStays)
			{
				return false;
			}
			continue;
		}
		const FBFSnapshotNode* New = Scratch.FindNode(Change.Id);
		if ((New != nullptr && New->Object == Registered) || (bStays && Old->Object == Registered))
		{
			continue;
		}
		if (!bAllowNotLinkedYet || New != nullptr || !IsNotLinkedYet(Snapshot, Change, Registered, Old))
		{
			return false;
		}
		++NumNotLinkedYet;
	}
	return true;
}

// A container to look at again, with the items named for it; all of its references when one hint
// named none.
struct FHintedContainer
{
	FBFSnapshotNode* Node = nullptr;
	bool bAllReferences = false;
	std::vector<FNamedItem> Items;
	FBFObjectIdentitySet NamedIdentities;
};

// The containers named so far, each once: a large batch names thousands of items.
struct FHintedContainers
{
	std::vector<FHintedContainer> List;
	TMap<const FBFSnapshotNode*, std::size_t> Positions;

	void Add(FBFSnapshotNode* Node, const FNamedItem* Item)
	{
		if (Node == nullptr)
		{
			return;
		}
		std::size_t Position = List.size();
		if (const std::size_t* Found = Positions.Find(Node))
		{
			Position = *Found;
		}
		else
		{
			Positions.Add(Node, Position);
			List.push_back(FHintedContainer{Node, false, {}, {}});
		}
		FHintedContainer& Container = List[Position];
		if (Item == nullptr)
		{
			Container.bAllReferences = true;
			return;
		}
		bool bAlreadyNamed = false;
		if (!Container.bAllReferences)
		{
			Container.NamedIdentities.Add(Item->Identity, &bAlreadyNamed);
			if (!bAlreadyNamed)
			{
				Container.Items.push_back(*Item);
			}
		}
	}
};

// The containers to look at again: those named, the outers of registered objects and the makers
// of objects that went. False when an object that went had several referrers.
bool CollectContainers(FBFProjectSnapshot& Snapshot, const std::vector<FBFSnapshotRefreshHint>& Hints,
	const std::vector<FBFRegistryChange>& Changes, std::vector<FHintedContainer>& OutHinted)
{
	FHintedContainers Hinted;
	for (const FBFSnapshotRefreshHint& Hint : Hints)
	{
		if (Hint.Container == nullptr)
		{
			continue;
		}
		const FNamedItem Item{Hint.Item, const_cast<UBFBaseDataObject*>(Hint.Item)};
		Hinted.Add(Snapshot.FindMutableNode(Hint.Container), Hint.Item != nullptr ? &Item : nullptr);
	}
	for (const FBFRegistryChange& Change : Changes)
	{
		if (Change.Kind == EBFRegistryChangeKind::Registered)
		{
			const UBFBaseDataObject* Object = Change.Object.Get(/*bEvenIfGarbage=*/true);
			if (const UBFBaseDataObject* Outer = Object ? Cast<UBFBaseDataObject>(Object->GetOuter()) : nullptr)
			{
				const FNamedItem Item{Object, Change.Object.Get()};
				Hinted.Add(Snapshot.FindMutableNode(Outer), &Item);
			}
			continue;
		}
		const FBFSnapshotNode* Node = Snapshot.FindNode(Change.Id);
		if (Node == nullptr)
		{
			continue;
		}
		if (Node->Referrers != 1 || Node->Maker == nullptr)
		{
			return false;
		}
		const FNamedItem Item{Node->Object, Node->WeakObject.Get()};
		Hinted.Add(Snapshot.FindMutableNode(Node->Maker), &Item);
	}
	OutHinted = std::move(Hinted.List);
	std::sort(OutHinted.begin(), OutHinted.end(),
		[](const FHintedContainer& A, const FHintedContainer& B) { return A.Node->Position < B.Node->Position; });
	return true;
}
}

namespace
{
// Whether adding Added to a table of Num is worth sizing it first. A table sized to exactly what it
// holds is reallocated by the next add again, so only additions large beside the table are sized:
// small ones leave the table to grow by its own doubling.
bool IsWorthSizing(int32 Num, int32 Added)
{
	return static_cast<int64>(Added) * 4 >= Num;
}

// Room, made once for the batch, for the nodes the plans add: in the snapshot's tables and in the
// descendants of each node that receives them, so a large paste grows no table node by node.
void ReserveForNewNodes(FBFProjectSnapshot& Snapshot, const FBFProjectSnapshot& Scratch, const std::vector<FContainerPlan>& Plans)
{
	TMap<FBFSnapshotNode*, int32> AddedBelow;
	int32 NumAdded = 0;
	for (const FContainerPlan& Plan : Plans)
	{
		int32 PlanAdds = 0;
		for (const std::size_t Subtree : Plan.NewSubtrees)
		{
			PlanAdds += static_cast<int32>(Scratch.GetSubtree(Subtree).size());
		}
		if (PlanAdds == 0)
		{
			continue;
		}
		NumAdded += PlanAdds;
		for (FBFSnapshotNode* Node : Plan.Receivers)
		{
			AddedBelow.FindOrAdd(Node, 0) += PlanAdds;
		}
	}
	if (NumAdded == 0)
	{
		return;
	}
	if (IsWorthSizing(Snapshot.Num(), NumAdded))
	{
		Snapshot.ReserveNodes(Snapshot.Num() + NumAdded);
	}
	for (const auto& Pair : AddedBelow)
	{
		if (IsWorthSizing(Pair.Key->Descendants.Num(), Pair.Value))
		{
			Pair.Key->Descendants.Reserve(Pair.Key->Descendants.Num() + Pair.Value);
		}
	}
}
}

namespace
{
// Each receiver's descendants take the new objects in their order; the receivers' sets are apart,
// so a large addition fills them side by side.
void AddToDescendants(const std::vector<FBFSnapshotNode*>& Receivers, const std::vector<const UBFBaseDataObject*>& Objects)
{
	const auto AddTo = [&](int32 Index) {
		FBFSnapshotNode& Above = *Receivers[static_cast<std::size_t>(Index)];
		for (const UBFBaseDataObject* Object : Objects)
		{
			FBFProjectSnapshot::AddToSet(Above.Descendants, Above.DescendantsHash, Object);
		}
	};
	constexpr std::size_t AddedSideBySideFrom = 4096;
	const int32 NumReceivers = static_cast<int32>(Receivers.size());
	if (NumReceivers > 1 && Objects.size() * Receivers.size() >= AddedSideBySideFrom)
	{
		ParallelFor("ParallelFor Task", NumReceivers, 1, AddTo);
		return;
	}
	for (int32 Index = 0; Index < NumReceivers; ++Index)
	{
		AddTo(Index);
	}
}
}

bool FBFSnapshotRefresh::Apply(FBFProjectSnapshot& Snapshot, FBFProjectSnapshot& Scratch, const std::vector<FBFSnapshotRefreshHint>& Hints,
	const std::vector<FBFRegistryChange>& Changes, FBFSnapshotDiff& OutDiff, FBFSnapshotRefreshStats* OutStats, bool bAllowNotLinkedYet)
{
	if (!Snapshot.IsPopulated() || Snapshot.GetProject() == nullptr)
	{
		return false;
	}
	std::vector<FHintedContainer> Hinted;
	if (!CollectContainers(Snapshot, Hints, Changes, Hinted))
	{
		return false;
	}

	// Plan everything before changing anything.
	Scratch.Reset(nullptr, 0);
	TSet<const FBFSnapshotNode*> Removing;
	std::vector<FContainerPlan> Plans;
	FBFSnapshotRefreshStats Stats;
	for (const FHintedContainer& Container : Hinted)
	{
		if (Removing.Contains(Container.Node))
		{
			continue;
		}
		FContainerPlan& Plan = Plans.emplace_back();
		Plan.Container = Container.Node;
		const EItemsPlan FromItems = Container.bAllReferences ? EItemsPlan::NotFromItems
															  : PlanNamedItems(Snapshot, Scratch, Plan, Container.Items, Removing);
		if (FromItems == EItemsPlan::Refused)
		{
			return false;
		}
		if (FromItems == EItemsPlan::Planned)
		{
			++Stats.FromItems;
			continue;
		}
		++Stats.FromAllReferences;
		if (!PlanContainer(Snapshot, Scratch, Plan, Removing))
		{
			return false;
		}
	}
	if (!ExplainsLog(Snapshot, Scratch, Changes, Removing, bAllowNotLinkedYet, Stats.NotLinkedYet))
	{
		return false;
	}
	if (OutStats != nullptr)
	{
		*OutStats = Stats;
	}

	ReserveForNewNodes(Snapshot, Scratch, Plans);
	TMap<const FBFSnapshotNode*, FBFSnapshotNodeSets> Saved;
	std::vector<FBFSnapshotNode*> Touched;
	std::vector<FBFSnapshotNode*> Removed;
	std::vector<FBFSnapshotNode*> Added;
	for (const FContainerPlan& Plan : Plans)
	{
		if (Plan.RemovedChildren.empty() && Plan.NewSubtrees.empty())
		{
			FBFSnapshotNode& Container = *Plan.Container;
			const uint32 OrderedChildrenHash = ComputeOrderedChildrenHash(*Container.WeakObject.Get());
			if (OrderedChildrenHash == Container.OrderedChildrenHash)
			{
				continue;
			}
		}
		for (FBFSnapshotNode* Node : Plan.Receivers)
		{
			if (!Saved.Contains(Node))
			{
				Saved.Add(Node, FBFSnapshotNodeSets::Of(*Node));
				Touched.push_back(Node);
			}
		}
		FBFSnapshotNode& Container = *Plan.Container;
		for (const FBFSnapshotNode* Child : Plan.RemovedChildren)
		{
			FBFProjectSnapshot::RemoveFromSet(Container.Children, Container.ChildrenHash, Child->Object);
		}
		for (FBFSnapshotNode* Gone : Plan.RemovedNodes)
		{
			for (FBFSnapshotNode* Above : Plan.Receivers)
			{
				FBFProjectSnapshot::RemoveFromSet(Above->Descendants, Above->DescendantsHash, Gone->Object);
			}
			Snapshot.ReleaseNode(*Gone);
			Removed.push_back(Gone);
		}
		std::vector<const UBFBaseDataObject*> NewObjects;
		for (const std::size_t Subtree : Plan.NewSubtrees)
		{
			const std::vector<FBFSnapshotNode*>& Nodes = Scratch.GetSubtree(Subtree);
			for (FBFSnapshotNode* Node : Nodes)
			{
				NewObjects.push_back(Node->Object);
				Added.push_back(&Snapshot.AdoptNode(std::move(*Node)));
			}
			FBFProjectSnapshot::AddToSet(Container.Children, Container.ChildrenHash, Nodes.front()->Object);
		}
		AddToDescendants(Plan.Receivers, NewObjects);
		Container.OrderedChildrenHash = ComputeOrderedChildrenHash(*Container.WeakObject.Get());
	}

	// The difference, in the order a comparison with a walk from nothing lists it.
	const auto ByPosition = [](const FBFSnapshotNode* A, const FBFSnapshotNode* B) { return A->Position < B->Position; };
	std::sort(Removed.begin(), Removed.end(), ByPosition);
	for (const FBFSnapshotNode* Node : Removed)
	{
		OutDiff.MarkChange(*Node, BFSnapshotDiffFlags::Removed);
	}
	std::vector<FBFSnapshotNode*> Listed = Touched;
	Listed.insert(Listed.end(), Added.begin(), Added.end());
	std::sort(Listed.begin(), Listed.end(), ByPosition);
	for (const FBFSnapshotNode* Node : Listed)
	{
		const FBFSnapshotNodeSets* Before = Saved.Find(Node);
		if (Before == nullptr)
		{
			OutDiff.MarkChange(*Node, BFSnapshotDiffFlags::Added);
			continue;
		}
		OutDiff.MarkSetChanges(*Node, *Before);
	}
	return true;
}
