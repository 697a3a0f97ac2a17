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

#include <cstdint>
#include <vector>

namespace
{
// A well-mixed 64-bit value of an object's address; sums of these hash a set of objects.
uint64 IdentityHash(const UBFBaseDataObject* Object)
{
	uint64 Value = static_cast<uint64>(reinterpret_cast<std::uintptr_t>(Object));
	Value += 0x9E3779B97F4A7C15ull;
	Value = (Value ^ (Value >> 30)) * 0xBF58476D1CE4E5B9ull;
	Value = (Value ^ (Value >> 27)) * 0x94D049BB133111EBull;
	return Value ^ (Value >> 31);
}

void AddToSet(FBFObjectIdentitySet& Set, uint64& Hash, const UBFBaseDataObject* Object)
{
	bool bAlreadyInSet = false;
	Set.Add(Object, &bAlreadyInSet);
	if (!bAlreadyInSet)
	{
		Hash += IdentityHash(Object);
	}
}
}

FBFProjectSnapshot::FBFProjectSnapshot(UBFProjectData* InProject, uint32 InRegistrySignature)
{
	Reset(InProject, InRegistrySignature);
}

void FBFProjectSnapshot::Reset(UBFProjectData* InProject, uint32 InRegistrySignature)
{
	NodesById.Reset();
	NodesByObject.Reset();
	NumNodes = 0;
	Project = InProject;
	RegistrySignature = InRegistrySignature;
	bPopulated = false;
	if (InProject != nullptr)
	{
		AddNode(InProject);
	}
}

FBFSnapshotNode& FBFProjectSnapshot::AddNode(UBFBaseDataObject* Object)
{
	if (NumNodes == Nodes.size())
	{
		Nodes.emplace_back();
	}
	FBFSnapshotNode& Node = Nodes[NumNodes++];
	Node.Children.Reset();
	Node.Descendants.Reset();
	Node.Ancestors.Reset();
	Node.OrderedChildrenHash = 0;
	Node.ChildrenHash = 0;
	Node.DescendantsHash = 0;
	Node.bPopulated = false;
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
	if (bPopulated || NumNodes == 0)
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
		AddToSet(Node.Children, Node.ChildrenHash, ChildNode->Object);
	}

	for (FBFSnapshotNode* ChildNode : NewChildren)
	{
		if (!ChildNode->bPopulated)
		{
			PopulateNode(*ChildNode);
		}
	}

	int32 MostDescendants = Node.Children.Num();
	for (const UBFBaseDataObject* Child : Node.Children)
	{
		if (const FBFSnapshotNode* ChildNode = FindNode(Child))
		{
			MostDescendants += ChildNode->Descendants.Num();
		}
	}
	Node.Descendants.Reserve(MostDescendants);
	for (const UBFBaseDataObject* Child : Node.Children)
	{
		AddToSet(Node.Descendants, Node.DescendantsHash, Child);
		if (const FBFSnapshotNode* ChildNode = FindNode(Child))
		{
			for (const UBFBaseDataObject* Descendant : ChildNode->Descendants)
			{
				AddToSet(Node.Descendants, Node.DescendantsHash, Descendant);
			}
		}
	}
}
