#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFProjectSnapshot.h"

#include "Platform/Object/GC/ReferenceFinder.h"
#include "Platform/Object/Properties/ArrayProperty.h"
#include "Platform/Object/Properties/ObjectProperty.h"
#include "Platform/Object/Reflection/Class.h"
#include "Platform/Object/Reflection/FieldIterator.h"
#include "Source/Brackenfold/Data/Attributes/BFPropertyMarkers.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/Interfaces/BFDeleteableData.h"

#include <vector>

FBFProjectSnapshot::FBFProjectSnapshot(UBFProjectData* InProject, uint32 InRegistrySignature)
	: Project(InProject)
	, RegistrySignature(InRegistrySignature)
{
	if (InProject != nullptr)
	{
		AddNode(InProject);
	}
}

FBFSnapshotNode& FBFProjectSnapshot::AddNode(UBFBaseDataObject* Object)
{
	FBFSnapshotNode& Node = Nodes.emplace_back();
	Node.ObjectId = Object->GetObjectId();
	Node.Object = Object;
	Node.WeakObject = Object;
	NodesById.Add(Node.ObjectId, &Node);
	NodesByObject.Add(Object, &Node);
	return Node;
}

UBFProjectData* FBFProjectSnapshot::GetProject() const
{
	return Project.Get();
}

const FBFSnapshotNode* FBFProjectSnapshot::FindNode(const FGuid& ObjectId) const
{
	FBFSnapshotNode* const* Node = NodesById.Find(ObjectId);
	return Node ? *Node : nullptr;
}

const FBFSnapshotNode* FBFProjectSnapshot::FindNode(const UBFBaseDataObject* Object) const
{
	FBFSnapshotNode* const* Node = NodesByObject.Find(Object);
	return Node ? *Node : nullptr;
}

void FBFProjectSnapshot::Populate()
{
	if (bPopulated || Nodes.empty())
	{
		bPopulated = true;
		return;
	}
	bPopulated = true;
	PopulateNode(Nodes.front());
}

uint32 ComputeOrderedChildrenHash(const UBFBaseDataObject& Object)
{
	uint32 Hash = 0;
	for (TFieldIterator<FProperty> It(Object.GetClass()); It; ++It)
	{
		const FArrayProperty* Array = dynamic_cast<const FArrayProperty*>(*It);
		if (Array == nullptr || !Array->HasAnyPropertyFlags(BFPropertyMarkers::OrderedChildren))
		{
			continue;
		}
		const FObjectPropertyBase* Inner = dynamic_cast<const FObjectPropertyBase*>(Array->GetInner());
		if (Inner == nullptr)
		{
			continue;
		}
		const void* Value = Array->ContainerPtrToValuePtr<void>(&Object);
		for (int32 Index = 0; Index < Array->Num(Value); ++Index)
		{
			if (const UBFBaseDataObject* Element = Cast<UBFBaseDataObject>(Inner->GetObjectPropertyValue(Array->GetElement(Value, Index))))
			{
				Hash = HashCombine(Hash, GetTypeHash(Element->GetObjectId()));
			}
		}
	}
	return Hash;
}

void FBFProjectSnapshot::PopulateNode(FBFSnapshotNode& Node)
{
	Node.bPopulated = true;
	UBFBaseDataObject* Object = Node.WeakObject.Get();
	UBFProjectData* ProjectData = Project.Get();
	if (Object == nullptr || ProjectData == nullptr)
	{
		return;
	}

	std::vector<UObject*> References;
	FReferenceFinder Finder(References);
	Finder.FindReferences(Object);
	Node.OrderedChildrenHash = ComputeOrderedChildrenHash(*Object);

	std::vector<FBFSnapshotNode*> NewChildren;
	for (UObject* Reference : References)
	{
		UBFBaseDataObject* Child = Cast<UBFBaseDataObject>(Reference);
		if (Child == nullptr || Child == Object)
		{
			continue;
		}
		if (const IBFDeleteableData* Deleteable = Cast<IBFDeleteableData>(Child); Deleteable && Deleteable->IsBeingDeleted())
		{
			continue;
		}
		FBFSnapshotNode* ChildNode = nullptr;
		if (FBFSnapshotNode** Existing = NodesById.Find(Child->GetObjectId()))
		{
			ChildNode = *Existing;
		}
		else
		{
			const FGuid ChildId = Child->GetObjectId();
			if (!ChildId.IsValid() || ProjectData->FindObjectByGuid(ChildId) == nullptr)
			{
				continue;
			}
			ChildNode = &AddNode(Child);
			NewChildren.push_back(ChildNode);
		}
		for (const UBFBaseDataObject* Ancestor : Node.Ancestors)
		{
			ChildNode->Ancestors.Add(Ancestor);
		}
		ChildNode->Ancestors.Add(Node.Object);
		Node.Children.Add(ChildNode->Object);
	}

	for (FBFSnapshotNode* ChildNode : NewChildren)
	{
		if (!ChildNode->bPopulated)
		{
			PopulateNode(*ChildNode);
		}
	}

	for (const UBFBaseDataObject* Child : Node.Children)
	{
		Node.Descendants.Add(Child);
		if (const FBFSnapshotNode* ChildNode = FindNode(Child))
		{
			for (const UBFBaseDataObject* Descendant : ChildNode->Descendants)
			{
				Node.Descendants.Add(Descendant);
			}
		}
	}
}
