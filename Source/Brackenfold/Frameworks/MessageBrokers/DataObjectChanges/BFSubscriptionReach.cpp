#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFSubscriptionReach.h"

#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFProjectSnapshot.h"

#include <algorithm>

FBFSubscriptionReach::FBFSubscriptionReach(
	const UBFProjectData& Project, const std::vector<const FBFDataObjectChangeSubscription*>& Subscriptions)
{
	using EKind = FBFFilterReach::EKind;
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
			// A child is among the objects whose ancestors hold the root too.
			ByRoot.FindOrAdd(Narrowest.Root).push_back(Position);
			break;
		}
	}
}

void FBFSubscriptionReach::Collect(const UBFBaseDataObject& Object, const FBFSnapshotNode* Node, std::vector<int32>& OutPositions) const
{
	OutPositions = Broad;
	if (const std::vector<int32>* Named = ByObjectId.Find(Object.GetObjectId()))
	{
		OutPositions.insert(OutPositions.end(), Named->begin(), Named->end());
	}
	if (Node != nullptr && !ByRoot.IsEmpty())
	{
		for (const UBFBaseDataObject* Ancestor : Node->Ancestors)
		{
			if (const std::vector<int32>* Below = ByRoot.Find(Ancestor))
			{
				OutPositions.insert(OutPositions.end(), Below->begin(), Below->end());
			}
		}
	}
	// Each subscription is listed under one place, which the object meets at most once.
	if (OutPositions.size() > Broad.size())
	{
		std::sort(OutPositions.begin(), OutPositions.end());
	}
}
