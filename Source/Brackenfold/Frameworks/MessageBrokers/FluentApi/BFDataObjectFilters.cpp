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

bool TFHeirarchicalFilter::Matches(const UBFBaseDataObject* Candidate, const UBFBaseDataObject* Owner) const
{
	const UBFBaseDataObject* Root = TargetKey.IsValid() ? ResolveTarget(Candidate) : Owner;
	if (Root == nullptr || Snapshot == nullptr || !Snapshot->Contains(Root->GetObjectId()))
	{
		return false;
	}
	return HierarchicalMatches(Candidate, Root);
}

bool FBFObjectFilter::CollectPossibleMatches(const UBFProjectData& Project, const UBFBaseDataObject* Owner, std::vector<FBFDataObjectKey>& Out) const
{
	(void)Project;
	(void)Owner;
	if (TargetKey.IsValid())
	{
		Out.emplace_back(TargetKey.GetId());
	}
	return true;
}

bool TFHeirarchicalFilter::CollectPossibleMatches(
	const UBFProjectData& Project, const UBFBaseDataObject* Owner, std::vector<FBFDataObjectKey>& Out) const
{
	const UBFBaseDataObject* Root = TargetKey.IsValid() ? Project.ResolveKey(TargetKey) : Owner;
	if (Root == nullptr || Snapshot == nullptr || !Snapshot->Contains(Root->GetObjectId()))
	{
		return true;
	}
	const TSet<const UBFBaseDataObject*>* Below = GetPossibleMatches(Root);
	if (Below == nullptr)
	{
		return false;
	}
	for (const UBFBaseDataObject* Object : *Below)
	{
		const FBFSnapshotNode* Node = Snapshot->FindNode(Object);
		if (Node == nullptr)
		{
			continue;
		}
		Out.emplace_back(Node->ObjectId);
		// An object that took another id since the walk is tracked under its new one.
		if (const UBFBaseDataObject* Live = Node->WeakObject.Get(); Live != nullptr && Live->GetObjectId() != Node->ObjectId)
		{
			Out.emplace_back(Live->GetObjectId());
		}
	}
	return true;
}

const TSet<const UBFBaseDataObject*>* TFHeirarchicalFilter::GetPossibleMatches(const UBFBaseDataObject* Root) const
{
	(void)Root;
	return nullptr;
}

const TSet<const UBFBaseDataObject*>* TFChildOfFilter::GetPossibleMatches(const UBFBaseDataObject* Root) const
{
	const FBFSnapshotNode* RootNode = Snapshot->FindNode(Root->GetObjectId());
	return RootNode != nullptr ? &RootNode->Children : nullptr;
}

const TSet<const UBFBaseDataObject*>* TFDescendantOfFilter::GetPossibleMatches(const UBFBaseDataObject* Root) const
{
	const FBFSnapshotNode* RootNode = Snapshot->FindNode(Root->GetObjectId());
	return RootNode != nullptr ? &RootNode->Descendants : nullptr;
}

bool TFHeirarchicalFilter::HierarchicalMatches(const UBFBaseDataObject* Candidate, const UBFBaseDataObject* Root) const
{
	(void)Candidate;
	(void)Root;
	LowLevelFatalError("Pure virtual not implemented (%s)", "TFHeirarchicalFilter::HierarchicalMatches");
	return false;
}

bool TFChildOfFilter::HierarchicalMatches(const UBFBaseDataObject* Candidate, const UBFBaseDataObject* Root) const
{
	const FBFSnapshotNode* RootNode = Snapshot->FindNode(Root->GetObjectId());
	return RootNode != nullptr && RootNode->Children.Contains(Candidate);
}

bool TFDescendantOfFilter::HierarchicalMatches(const UBFBaseDataObject* Candidate, const UBFBaseDataObject* Root) const
{
	const FBFSnapshotNode* RootNode = Snapshot->FindNode(Root->GetObjectId());
	return RootNode != nullptr && RootNode->Descendants.Contains(Candidate);
}
