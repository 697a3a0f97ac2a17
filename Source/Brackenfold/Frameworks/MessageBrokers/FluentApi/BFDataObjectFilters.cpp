/*
 * Filters answer two questions: whether one candidate matches, and how far matches can reach at
 * all. The two must agree, since an object left out of the reach may never be asked about.
 * Hierarchical filters share a base that picks the root and checks it against the snapshot, then
 * leaves the set test to the derived class. They need SetSnapshot before either question, and
 * match nothing without it.
 */
#include "Source/Brackenfold/Frameworks/MessageBrokers/FluentApi/BFDataObjectFilters.h"

#include "Platform/Core/Misc/AssertionMacros.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFProjectSnapshot.h"

bool FBFDataObjectFilter::IsOfClass(const UBFBaseDataObject* Candidate, const UClass* Class)
{
	return Candidate != nullptr && Candidate->IsA(Class);
}

void FBFDataObjectFilter::SetTargetObject(const UBFBaseDataObject* Object)
{
	TargetKey = Object ? FBFDataObjectKey(Object->GetObjectId()) : FBFDataObjectKey();
}

const UBFBaseDataObject* FBFDataObjectFilter::ResolveTarget(const UBFBaseDataObject* Candidate) const
{
	if (!TargetKey.IsValid() || Candidate == nullptr)
	{
		return nullptr;
	}
	const UBFProjectData* Project = Candidate->GetProjectData(/*bThroughDataOwner=*/false);
	return Project ? Project->ResolveKey(TargetKey) : nullptr;
}

bool FBFObjectFilter::Matches(const UBFBaseDataObject* Candidate, const UBFBaseDataObject* Owner) const
{
	(void)Owner;
	return Candidate != nullptr && TargetKey.IsValid() && Candidate->GetObjectId() == TargetKey.GetId();
}

// A bound filter whose target cannot be resolved gets a null root and matches nothing; the owner
// stands in only when no target was set. The snapshot is tested here on behalf of the
// HierarchicalMatches overrides.
bool TFHeirarchicalFilter::Matches(const UBFBaseDataObject* Candidate, const UBFBaseDataObject* Owner) const
{
	const UBFBaseDataObject* Root = TargetKey.IsValid() ? ResolveTarget(Candidate) : Owner;
	if (Root == nullptr || Snapshot == nullptr || !Snapshot->Contains(Root->GetObjectId()))
	{
		return false;
	}
	return HierarchicalMatches(Candidate, Root);
}

FBFFilterReach FBFObjectFilter::GetReach(const UBFProjectData& Project, const UBFBaseDataObject* Owner) const
{
	(void)Project;
	(void)Owner;
	FBFFilterReach Reach;
	// Kind decides how the rest is read: for an unbound filter it is Nothing, and the id and the
	// size of 1 carry no meaning.
	Reach.Kind = TargetKey.IsValid() ? FBFFilterReach::EKind::Object : FBFFilterReach::EKind::Nothing;
	Reach.ObjectId = TargetKey.GetId();
	Reach.Size = 1;
	return Reach;
}

bool FBFObjectFilter::SameAs(const FBFDataObjectFilter& Other) const
{
	const auto* Same = dynamic_cast<const FBFObjectFilter*>(&Other);
	return Same != nullptr && Same->TargetKey == TargetKey;
}

// Two unbound filters compare equal although their root is the owner given later, so equality here
// says nothing about whether the owners are the same.
bool TFChildOfFilter::SameAs(const FBFDataObjectFilter& Other) const
{
	const auto* Same = dynamic_cast<const TFChildOfFilter*>(&Other);
	return Same != nullptr && Same->TargetKey == TargetKey;
}

bool TFDescendantOfFilter::SameAs(const FBFDataObjectFilter& Other) const
{
	const auto* Same = dynamic_cast<const TFDescendantOfFilter*>(&Other);
	return Same != nullptr && Same->TargetKey == TargetKey;
}

FBFFilterReach TFHeirarchicalFilter::GetReach(const UBFProjectData& Project, const UBFBaseDataObject* Owner) const
{
	FBFFilterReach Reach;
	Reach.Kind = GetReachBelowRoot();
	// A derived class that keeps the default reach may accept objects outside the root's subtree,
	// so it must not be narrowed by the root look-up below.
	if (Reach.Kind == FBFFilterReach::EKind::Any)
	{
		return Reach;
	}
	const UBFBaseDataObject* Root = TargetKey.IsValid() ? Project.ResolveKey(TargetKey) : Owner;
	const FBFSnapshotNode* RootNode = Root != nullptr && Snapshot != nullptr ? Snapshot->FindNode(Root->GetObjectId()) : nullptr;
	// No root, no snapshot and a root outside the snapshot all end here, the same cases in which
	// Matches returns false.
	if (RootNode == nullptr)
	{
		Reach.Kind = FBFFilterReach::EKind::Nothing;
		return Reach;
	}
	// The identity the snapshot's ancestor sets hold.
	Reach.Root = RootNode->Object;
	// For a root with 3 children that have 2 children each, ChildrenOf gives 3 and DescendantsOf
	// gives 9.
	Reach.Size = Reach.Kind == FBFFilterReach::EKind::ChildrenOf ? RootNode->Children.Num() : RootNode->Descendants.Num();
	return Reach;
}

bool TFHeirarchicalFilter::HierarchicalMatches(const UBFBaseDataObject* Candidate, const UBFBaseDataObject* Root) const
{
	(void)Candidate;
	(void)Root;
	// Reached when a derived class does not override the method; the return after it only
	// satisfies the signature.
	LowLevelFatalError("Pure virtual not implemented (%s)", "TFHeirarchicalFilter::HierarchicalMatches");
	return false;
}

bool TFChildOfFilter::HierarchicalMatches(const UBFBaseDataObject* Candidate, const UBFBaseDataObject* Root) const
{
	// Snapshot is used without a test because Matches has made it; a direct call needs a snapshot
	// set first.
	const FBFSnapshotNode* RootNode = Snapshot->FindNode(Root->GetObjectId());
	return RootNode != nullptr && RootNode->Children.Contains(Candidate);
}

bool TFDescendantOfFilter::HierarchicalMatches(const UBFBaseDataObject* Candidate, const UBFBaseDataObject* Root) const
{
	// Membership in the node's descendant set answers for any depth, with no walk up the
	// candidate's parents.
	const FBFSnapshotNode* RootNode = Snapshot->FindNode(Root->GetObjectId());
	return RootNode != nullptr && RootNode->Descendants.Contains(Candidate);
}
