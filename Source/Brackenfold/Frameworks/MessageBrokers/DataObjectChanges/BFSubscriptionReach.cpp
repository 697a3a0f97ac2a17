#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFSubscriptionReach.h"

#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFProjectSnapshot.h"

#include <algorithm>

FBFSubscriptionReach::FBFSubscriptionReach(const UBFProjectData& Project, const FBFProjectSnapshot& Snapshot,
	const std::vector<const FBFDataObjectChangeSubscription*>& Subscriptions, std::size_t NumObjects)
{
	using EKind = FBFFilterReach::EKind;
	// The positions reaching below each root, the roots in the order first met.
	TMap<const UBFBaseDataObject*, std::vector<int32>> ByRoot;
	std::vector<const UBFBaseDataObject*> Roots;
	for (int32 Position = 0; Position < static_cast<int32>(Subscriptions.size()); ++Position)
	{
		const FBFDataObjectChangeSubscription& Subscription = *Subscriptions[static_cast<std::size_t>(Position)];
		const UBFBaseDataObject* Owner = Subscription.OwnerKey.IsValid() ? Project.ResolveKey(Subscription.OwnerKey) : nullptr;
		FBFFilterReach Narrowest;
		for (const std::shared_ptr<FBFDataObjectFilter>& Filter : Subscription.Filters)
		{
			const FBFFilterReach Reach = Filter->GetReach(Project, Owner);
			if (Reach.Kind == EKind::Nothing)
			{
				Narrowest = Reach;
				break;
			}
			if (Reach.Kind != EKind::Any && (Narrowest.Kind == EKind::Any || Reach.Size < Narrowest.Size))
			{
				Narrowest = Reach;
			}
		}
		// Listing everything below so large a root costs more than asking every object.
		if (Narrowest.Kind != EKind::Nothing && static_cast<std::size_t>(Narrowest.Size) * 4 > NumObjects)
		{
			Narrowest.Kind = EKind::Any;
		}
		switch (Narrowest.Kind)
		{
		case EKind::Nothing:
			break;
		case EKind::Any:
			Broad.push_back(Position);
			break;
		case EKind::Object:
			ByObjectId.FindOrAdd(Narrowest.ObjectId).push_back(Position);
			break;
		case EKind::ChildrenOf:
		case EKind::DescendantsOf:
		{
			std::vector<int32>& AtRoot = ByRoot.FindOrAdd(Narrowest.Root);
			if (AtRoot.empty())
			{
				Roots.push_back(Narrowest.Root);
			}
			AtRoot.push_back(Position);
			break;
		}
		}
	}
	// A root's children and descendants are read from the root's own set: what lies below a root
	// reached through another referrer is not among the object's ancestors. Children are among the
	// descendants, so one list serves a root named both ways. Few objects asked about roots with many
	// below are looked up in the roots' sets; else everything below each root is listed once.
	std::size_t NumBelow = 0;
	for (const UBFBaseDataObject* Root : Roots)
	{
		if (const FBFSnapshotNode* Node = Snapshot.FindNode(Root))
		{
			RootsAsked.push_back(FRootPositions{Node, std::move(*ByRoot.Find(Root))});
			NumBelow += static_cast<std::size_t>(Node->Descendants.Num());
		}
	}
	if (NumObjects * RootsAsked.size() < 4 * NumBelow)
	{
		return;
	}
	for (const FRootPositions& Root : RootsAsked)
	{
		for (const UBFBaseDataObject* Below : Root.Node->Descendants)
		{
			std::vector<int32>& Positions = ByObjectBelow.FindOrAdd(Below);
			Positions.insert(Positions.end(), Root.Positions.begin(), Root.Positions.end());
		}
	}
	RootsAsked.clear();
}

void FBFSubscriptionReach::Collect(const UBFBaseDataObject& Object, std::vector<int32>& OutPositions) const
{
	OutPositions = Broad;
	if (const std::vector<int32>* Named = ByObjectId.Find(Object.GetObjectId()))
	{
		OutPositions.insert(OutPositions.end(), Named->begin(), Named->end());
	}
	if (const std::vector<int32>* Below = ByObjectBelow.Find(&Object))
	{
		OutPositions.insert(OutPositions.end(), Below->begin(), Below->end());
	}
	for (const FRootPositions& Root : RootsAsked)
	{
		if (Root.Node->Descendants.Contains(&Object))
		{
			OutPositions.insert(OutPositions.end(), Root.Positions.begin(), Root.Positions.end());
		}
	}
	// Each subscription is listed under one place, which lists the object at most once.
	if (OutPositions.size() > Broad.size())
	{
		std::sort(OutPositions.begin(), OutPositions.end());
	}
}

std::vector<FGuid> FBFSubscriptionReach::CollectReachedIds(const FBFProjectSnapshot& Snapshot) const
{
	std::vector<FGuid> Ids;
	TSet<FGuid> Seen;
	const auto Add = [&](const FGuid& Id) {
		bool bAlreadySeen = false;
		Seen.Add(Id, &bAlreadySeen);
		if (!bAlreadySeen)
		{
			Ids.push_back(Id);
		}
	};
	for (const auto& [Id, Positions] : ByObjectId)
	{
		Add(Id);
	}
	for (const auto& [Object, Positions] : ByObjectBelow)
	{
		if (const FBFSnapshotNode* Node = Snapshot.FindNode(Object))
		{
			Add(Node->ObjectId);
		}
	}
	for (const FRootPositions& Root : RootsAsked)
	{
		for (const UBFBaseDataObject* Below : Root.Node->Descendants)
		{
			if (const FBFSnapshotNode* Node = Snapshot.FindNode(Below))
			{
				Add(Node->ObjectId);
			}
		}
	}
	return Ids;
}
