/*
 * Builds and stores a graph of a project's data objects, with the children, descendants and
 * ancestors of each. A full walk starts at the project node that Reset adds and goes down through
 * PopulateNode. New parts can instead be walked as separate subtrees against a guarding snapshot,
 * in parallel when there are many, and then moved into one snapshot. Nodes live in chunked slots
 * that are reused, and the maps by id and by object point into those slots, so both maps have to
 * change together. Labels handed out during the walk record its order.
 */
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFProjectSnapshot.h"

#include "Platform/Object/GC/ReferenceFinder.h"
#include "Platform/Tasks/ParallelFor.h"
#include "Platform/Object/Properties/ArrayProperty.h"
#include "Platform/Object/Properties/ObjectProperty.h"
#include "Platform/Object/Properties/StructProperty.h"
#include "Platform/Object/Reflection/Class.h"
#include "Platform/Object/Reflection/FieldIterator.h"
#include "Source/Brackenfold/Data/Attributes/BFPropertyMarkers.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/Interfaces/BFDeleteableData.h"
#include "Source/Brackenfold/Data/Structures/BFCanvasArray.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <utility>
#include <vector>

// Mixes the address into a well-spread 64-bit value, so that the sum over a set's members can
// stand for the set. It depends on the address, so it means nothing outside the running process.
uint64 BFSnapshotIdentityHash(const UBFBaseDataObject* Object)
{
	uint64 Value = static_cast<uint64>(reinterpret_cast<std::uintptr_t>(Object));
	Value += 0x9E3779B97F4A7C15ull;
	Value = (Value ^ (Value >> 30)) * 0xBF58476D1CE4E5B9ull;
	Value = (Value ^ (Value >> 27)) * 0x94D049BB133111EBull;
	return Value ^ (Value >> 31);
}

// Hash is a wrapping sum, so it doesn't depend on the order of insertion: members hashing to 5 and
// 9 give 14 either way. A repeat adds nothing. The set and its hash stay in step only while both
// are changed through this method and RemoveFromSet.
bool FBFProjectSnapshot::AddToSet(FBFObjectIdentitySet& Set, uint64& Hash, const UBFBaseDataObject* Object)
{
	bool bAlreadyInSet = false;
	Set.Add(Object, &bAlreadyInSet);
	if (!bAlreadyInSet)
	{
		Hash += BFSnapshotIdentityHash(Object);
	}
	return !bAlreadyInSet;
}

void FBFProjectSnapshot::RemoveFromSet(FBFObjectIdentitySet& Set, uint64& Hash, const UBFBaseDataObject* Object)
{
	// Subtracting undoes the earlier addition exactly, even after the sum wrapped. An object that
	// wasn't in the set must leave the hash alone.
	if (Set.Remove(Object) > 0)
	{
		Hash -= BFSnapshotIdentityHash(Object);
	}
}

// Rejects null, anything that isn't a data object, a reference to the object itself, and objects
// being deleted. Data objects without the deletion interface are accepted.
bool FBFProjectSnapshot::IsChildCandidate(const UBFBaseDataObject* Object, const UObject* Reference)
{
	const UBFBaseDataObject* Child = Cast<UBFBaseDataObject>(Reference);
	if (Child == nullptr || Child == Object)
	{
		return false;
	}
	const IBFDeleteableData* Deleteable = Cast<IBFDeleteableData>(Child);
	return Deleteable == nullptr || !Deleteable->IsBeingDeleted();
}

void FBFProjectSnapshot::CollectChildCandidates(UBFBaseDataObject* Object, std::vector<UBFBaseDataObject*>& OutCandidates)
{
	std::vector<UObject*> References;
	FReferenceFinder Finder(References);
	Finder.FindReferences(Object);
	for (UObject* Reference : References)
	{
		if (IsChildCandidate(Object, Reference))
		{
			// The static cast relies on IsChildCandidate having checked the type. Repeated
			// references stay in the list; PopulateNode's child set drops them later.
			OutCandidates.push_back(static_cast<UBFBaseDataObject*>(Reference));
		}
	}
}

namespace
{
// The class each object a reference property holds must be of: its own, or its elements' for an
// array of references; null when the property holds references some other way.
const UClass* DeclaredReferenceClass(const FProperty& Property)
{
	const FProperty* Held = &Property;
	if (const FArrayProperty* Array = dynamic_cast<const FArrayProperty*>(Held))
	{
		Held = Array->GetInner();
	}
	const FObjectPropertyBase* Reference = dynamic_cast<const FObjectPropertyBase*>(Held);
	return Reference != nullptr ? Reference->PropertyClass : nullptr;
}
}

// Null means either no canvas array or more than one, so a caller gets a pointer just when the
// choice is unambiguous. The pointer leads into the object's own memory and lasts no longer than
// the object.
const FBFCanvasArray* FBFProjectSnapshot::FindCanvasArray(const UBFBaseDataObject* Object)
{
	const UScriptStruct* CanvasStruct = FBFCanvasArray::StaticStruct();
	const FBFCanvasArray* Canvas = nullptr;
	for (const FProperty* Property : Object->GetClass()->GetStrongReferenceProperties())
	{
		const FStructProperty* Struct = dynamic_cast<const FStructProperty*>(Property);
		if (Struct != nullptr && Struct->Struct == CanvasStruct)
		{
			if (Canvas != nullptr)
			{
				return nullptr;
			}
			Canvas = static_cast<const FBFCanvasArray*>(Property->ContainerPtrToValuePtr(const_cast<UBFBaseDataObject*>(Object)));
		}
	}
	return Canvas;
}

// Tells whether the object could hold a reference to an instance of Class anywhere but in its
// canvas array. It judges by declared types alone, so true means possible, not present.
bool FBFProjectSnapshot::MayReferOutsideCanvas(const UBFBaseDataObject* Object, const UClass* Class)
{
	const UClass* ObjectClass = Object->GetClass();
	// A class-specific reference hook can report any object, so the declared properties can't rule
	// anything out.
	if (UClass::FAddReferencedObjects Extra = ObjectClass->GetAddReferencedObjects(); Extra && Extra != &UObject::AddReferencedObjects)
	{
		return true;
	}
	const UScriptStruct* CanvasStruct = FBFCanvasArray::StaticStruct();
	for (const FProperty* Property : ObjectClass->GetStrongReferenceProperties())
	{
		const FStructProperty* Struct = dynamic_cast<const FStructProperty*>(Property);
		if (Struct != nullptr && Struct->Struct == CanvasStruct)
		{
			continue;
		}
		const UClass* Declared = DeclaredReferenceClass(*Property);
		// A property declared with Class or one of its bases can hold such an instance; one
		// declared UObject therefore counts for every Class. An undeterminable type counts as
		// well.
		if (Declared == nullptr || Class->IsChildOf(Declared))
		{
			return true;
		}
	}
	return false;
}

// Collects the children referenced before and after the canvas array separately, leaving the
// array's own elements to the caller. A null output skips that side. When null is returned,
// neither output has been touched, because candidates are written only after the last early
// return.
const FBFCanvasArray* FBFProjectSnapshot::CollectChildCandidatesAroundCanvas(
	UBFBaseDataObject* Object, std::vector<UBFBaseDataObject*>* OutBefore, std::vector<UBFBaseDataObject*>* OutAfter)
{
	const UClass* Class = Object->GetClass();
	const UScriptStruct* CanvasStruct = FBFCanvasArray::StaticStruct();
	const FBFCanvasArray* Canvas = nullptr;
	std::vector<UObject*> References;
	std::size_t FoundBefore = 0;
	// The same references FReferenceFinder::FindReferences finds, less the array's, in its order.
	FReferenceFinder Finder(References);
	for (const FProperty* Property : Class->GetStrongReferenceProperties())
	{
		void* Value = Property->ContainerPtrToValuePtr(Object);
		const FStructProperty* Struct = dynamic_cast<const FStructProperty*>(Property);
		if (Struct != nullptr && Struct->Struct == CanvasStruct)
		{
			if (Canvas != nullptr)
			{
				return nullptr;
			}
			Canvas = static_cast<const FBFCanvasArray*>(Value);
			// Marks where the references of the first side end in the shared list.
			FoundBefore = References.size();
			continue;
		}
		if ((Canvas == nullptr ? OutBefore : OutAfter) != nullptr)
		{
			Property->CollectReferences(Value, Finder, Object);
		}
	}
	if (Canvas == nullptr)
	{
		return nullptr;
	}
	if (UClass::FAddReferencedObjects Extra = Class->GetAddReferencedObjects(); OutAfter != nullptr && Extra && Extra != &UObject::AddReferencedObjects)
	{
		Extra(Object, Finder);
	}
	// With three references found before the array and two after, FoundBefore is 3: indexes 0 to 2
	// go to OutBefore, 3 and 4 to OutAfter. A side whose output is null collected nothing, so its
	// pointer is never dereferenced here.
	for (std::size_t Index = 0; Index < References.size(); ++Index)
	{
		if (IsChildCandidate(Object, References[Index]))
		{
			(Index < FoundBefore ? *OutBefore : *OutAfter).push_back(static_cast<UBFBaseDataObject*>(References[Index]));
		}
	}
	return Canvas;
}

void FBFProjectSnapshot::CopyFrom(const FBFProjectSnapshot& Source)
{
	// Resetting with a null project keeps Reset from adding a root node, which the loop below
	// would add a second time. It also clears the generation and the populated flag, so those are
	// copied afterwards.
	Reset(nullptr, Source.RegistrySignature);
	Project = Source.Project;
	RegistryGeneration = Source.RegistryGeneration;
	bPopulated = Source.bPopulated;
	for (const FBFSnapshotNode* Node : Source.GetNodesInWalkOrder())
	{
		AdoptNode(*Node);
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
	// The chunks are kept and their slots handed out again from the first, so node pointers taken
	// before a Reset must not be used after it.
	NumNodes = 0;
	Free.clear();
	Released.clear();
	Subtrees.clear();
	Project = InProject;
	RegistrySignature = InRegistrySignature;
	RegistryGeneration = 0;
	bPopulated = false;
	bMapInWalkOrder = true;
	LastLabel = 0;
	// About four labels a node: a small project's walk leaves its refreshes more room.
	const uint64 NumObjects = InProject != nullptr ? static_cast<uint64>(std::max(InProject->NumRegisteredObjects(), 0)) + 1 : 1;
	// For 1023 registered objects NumObjects is 1024 and the second value is 2^60 / 2^12 = 2^48,
	// so four labels for each of them reach 2^60. LabelSpacing is the lower bound for large
	// projects.
	Spacing = std::max(LabelSpacing, (uint64(1) << 60) / (4 * NumObjects));
	Guard = nullptr;
	bMetGuard = false;
	if (InProject != nullptr)
	{
		AddNode(InProject).Position = NextLabel();
	}
}

uint64 FBFProjectSnapshot::NextLabel()
{
	LastLabel += Spacing;
	return LastLabel;
}

// Prefers a freed slot, then the next unused one, adding a chunk when all are full. Growing the
// chunk list doesn't move the chunks, so node pointers held by the maps stay valid. The slot may
// still hold an earlier node's values, which the caller has to overwrite.
FBFSnapshotNode& FBFProjectSnapshot::NewNodeSlot()
{
	FBFSnapshotNode* Slot = nullptr;
	if (!Free.empty())
	{
		Slot = Free.back();
		Free.pop_back();
	}
	else
	{
		if (NumNodes == NodeChunks.size() * NodesPerChunk)
		{
			NodeChunks.push_back(std::make_unique<FBFSnapshotNode[]>(NodesPerChunk));
		}
		Slot = &NodeChunks[NumNodes / NodesPerChunk][NumNodes % NodesPerChunk];
		++NumNodes;
	}
	return *Slot;
}

// Sets the fields again because the slot may have been used before. Position stays 0 until the
// caller gives a label.
FBFSnapshotNode& FBFProjectSnapshot::AddNode(UBFBaseDataObject* Object)
{
	FBFSnapshotNode& Node = NewNodeSlot();
	Node.Children.Reset();
	Node.Descendants.Reset();
	Node.Ancestors.Reset();
	Node.OrderedChildrenHash = 0;
	Node.ChildrenHash = 0;
	Node.DescendantsHash = 0;
	Node.bPopulated = false;
	Node.Maker = nullptr;
	Node.Referrers = 0;
	Node.AncestorsWhenPopulated = 0;
	Node.Position = 0;
	Node.RangeStart = 0;
	Node.RangeEnd = 0;
	Node.ChildEntriesEnd = 0;
	Node.Subtree = -1;
	Node.ObjectId = Object->GetObjectId();
	Node.Object = Object;
	Node.WeakObject = Object;
	NodesById.Add(Node.ObjectId, &Node);
	NodesByObject.Add(Object, &Node);
	return Node;
}

void FBFProjectSnapshot::ReserveNodes(int32 InNumNodes)
{
	NodesById.Reserve(InNumNodes);
	NodesByObject.Reserve(InNumNodes);
}

FBFSnapshotNode& FBFProjectSnapshot::AdoptNode(const FBFSnapshotNode& Source)
{
	FBFSnapshotNode& Node = NewNodeSlot();
	Node = Source;
	// The index refers to the source snapshot's list of subtrees and has no meaning here. The
	// labels are kept, so the walk order survives although the map order may not.
	Node.Subtree = -1;
	bMapInWalkOrder = false;
	NodesById.Add(Node.ObjectId, &Node);
	NodesByObject.Add(Node.Object, &Node);
	return Node;
}

FBFSnapshotNode& FBFProjectSnapshot::AdoptNode(FBFSnapshotNode&& Source)
{
	FBFSnapshotNode& Node = NewNodeSlot();
	Node = std::move(Source);
	Node.Subtree = -1;
	bMapInWalkOrder = false;
	NodesById.Add(Node.ObjectId, &Node);
	NodesByObject.Add(Node.Object, &Node);
	return Node;
}

void FBFProjectSnapshot::ReleaseNode(FBFSnapshotNode& Node)
{
	NodesById.Remove(Node.ObjectId);
	NodesByObject.Remove(Node.Object);
	// The slot goes to Released rather than Free, so its contents stay readable through existing
	// pointers until ReuseReleasedNodes is called.
	Released.push_back(&Node);
	bMapInWalkOrder = false;
}

// Call this once nobody reads the released nodes any more: the next node added may overwrite them.
void FBFProjectSnapshot::ReuseReleasedNodes()
{
	Free.insert(Free.end(), Released.begin(), Released.end());
	Released.clear();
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

FBFSnapshotNode* FBFProjectSnapshot::FindMutableNode(const FGuid& ObjectId)
{
	FBFSnapshotNode** Node = NodesById.Find(ObjectId);
	return Node ? *Node : nullptr;
}

FBFSnapshotNode* FBFProjectSnapshot::FindMutableNode(const UBFBaseDataObject* Object)
{
	FBFSnapshotNode** Node = NodesByObject.Find(Object);
	return Node ? *Node : nullptr;
}

std::vector<const FBFSnapshotNode*> FBFProjectSnapshot::GetNodesInWalkOrder() const
{
	std::vector<const FBFSnapshotNode*> Ordered;
	Ordered.reserve(static_cast<std::size_t>(NodesById.Num()));
	for (const auto& [Id, Node] : NodesById)
	{
		Ordered.push_back(Node);
	}
	// Sorting by label is needed because adopted nodes enter the map in the order of adoption, not
	// of the walk.
	std::sort(Ordered.begin(), Ordered.end(), [](const FBFSnapshotNode* A, const FBFSnapshotNode* B) { return A->Position < B->Position; });
	return Ordered;
}

void FBFProjectSnapshot::Populate()
{
	if (bPopulated || NodesById.IsEmpty())
	{
		bPopulated = true;
		return;
	}
	bPopulated = true;
	// The first map entry is the project, since Reset adds it to the emptied map before anything
	// else.
	PopulateNode(*NodesById.begin().Value());
}

// Walks Root as if it had just been reached from Container, a node of the guarding snapshot. False
// means the walk met an object of the guard or of another subtree; the nodes made so far remain,
// so the result is incomplete. Root itself must not be in this snapshot yet, which
// PopulateSubtrees checks.
bool FBFProjectSnapshot::PopulateSubtree(UBFBaseDataObject* Root, const FBFSnapshotNode& Container, const FBFProjectSnapshot& InGuard)
{
	Project = InGuard.Project;
	Guard = &InGuard;
	Spacing = 1;
	bMetGuard = false;
	bPopulated = true;
	std::vector<FBFSnapshotNode*>& Subtree = Subtrees.emplace_back();
	FBFSnapshotNode& RootNode = AddNode(Root);
	RootNode.Subtree = static_cast<int32>(Subtrees.size()) - 1;
	Subtree.push_back(&RootNode);
	int32 Taken = 0;
	RootNode.Ancestors.Reserve(std::min(Container.AncestorsWhenPopulated, Container.Ancestors.Num()) + 1);
	for (const UBFBaseDataObject* Ancestor : Container.Ancestors)
	{
		// Only the ancestors Container had when it was walked are passed on, as in a full walk.
		// With five ancestors now and three then, Root gets those three and Container. This relies
		// on the set listing them in insertion order.
		if (Taken++ == Container.AncestorsWhenPopulated)
		{
			break;
		}
		RootNode.Ancestors.Add(Ancestor);
	}
	RootNode.Ancestors.Add(Container.Object);
	RootNode.Maker = Container.Object;
	RootNode.Referrers = 1;
	PopulateNode(RootNode);
	Guard = nullptr;
	return !bMetGuard;
}

bool FBFProjectSnapshot::PopulateSubtrees(
	const std::vector<UBFBaseDataObject*>& Roots, const FBFSnapshotNode& Container, const FBFProjectSnapshot& InGuard)
{
	constexpr std::size_t WalkedSideBySideFrom = 64;
	constexpr std::size_t RootsPerShare = 16;
	if (Roots.size() < WalkedSideBySideFrom)
	{
		for (UBFBaseDataObject* Root : Roots)
		{
			// The root is already held when it was given twice or an earlier root's walk reached
			// it, so the subtrees aren't separate.
			if (Contains(Root->GetObjectId()) || !PopulateSubtree(Root, Container, InGuard))
			{
				return false;
			}
		}
		return true;
	}
	// Walks that stay apart give the same nodes wherever they are made; labels only order a subtree's
	// own nodes, and each share gives them in the walk's order as this snapshot would.
	const std::size_t NumShares = (Roots.size() + RootsPerShare - 1) / RootsPerShare;
	std::vector<std::unique_ptr<FBFProjectSnapshot>> Shares(NumShares);
	// Inside the loop the flag only stops other shares early, so relaxed access is enough; the
	// deciding read comes after ParallelFor has finished.
	std::atomic<bool> bMet = false;
	ParallelFor("ParallelFor Task", static_cast<int32>(NumShares), 1, [&](int32 Share) {
		std::unique_ptr<FBFProjectSnapshot>& Walked = Shares[static_cast<std::size_t>(Share)];
		Walked = std::make_unique<FBFProjectSnapshot>();
		const std::size_t End = std::min(Roots.size(), (static_cast<std::size_t>(Share) + 1) * RootsPerShare);
		for (std::size_t Index = static_cast<std::size_t>(Share) * RootsPerShare; Index < End; ++Index)
		{
			if (bMet.load(std::memory_order_relaxed) || Walked->Contains(Roots[Index]->GetObjectId())
				|| !Walked->PopulateSubtree(Roots[Index], Container, InGuard))
			{
				bMet.store(true, std::memory_order_relaxed);
				return;
			}
		}
	});
	if (bMet.load())
	{
		return false;
	}
	Project = InGuard.Project;
	bPopulated = true;
	for (const std::unique_ptr<FBFProjectSnapshot>& Walked : Shares)
	{
		// Shares are merged in order, so the subtrees follow the order of Roots. Overlap between
		// two shares shows up only here, since neither could see the other's nodes.
		if (!AdoptSubtrees(*Walked))
		{
			return false;
		}
	}
	return true;
}

// Moves the nodes out of Walked, which must not be used afterwards. On false some subtrees have
// already been moved, so this snapshot is incomplete too.
bool FBFProjectSnapshot::AdoptSubtrees(FBFProjectSnapshot& Walked)
{
	for (const std::vector<FBFSnapshotNode*>& Walk : Walked.Subtrees)
	{
		const int32 Index = static_cast<int32>(Subtrees.size());
		std::vector<FBFSnapshotNode*>& Subtree = Subtrees.emplace_back();
		Subtree.reserve(Walk.size());
		for (FBFSnapshotNode* Source : Walk)
		{
			if (NodesById.Contains(Source->ObjectId))
			{
				return false;
			}
			FBFSnapshotNode& Node = NewNodeSlot();
			// The node's sets hold object pointers, not node pointers, so they remain right after
			// the move.
			Node = std::move(*Source);
			// Renumbered for this snapshot: starting from none, the first share of 16 takes 0 to
			// 15, and the second share's subtree 0 becomes 16.
			Node.Subtree = Index;
			NodesById.Add(Node.ObjectId, &Node);
			NodesByObject.Add(Node.Object, &Node);
			Subtree.push_back(&Node);
		}
	}
	return true;
}

// Covers the order of the elements, which the summed ChildrenHash can't: swapping two elements
// changes this value alone. Null elements are skipped, so a list of A, null, B hashes like A, B.
// Without marked arrays or elements the result is 0.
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

// Labels the direct children first, then walks the new ones in turn, then gathers descendants.
// With spacing 1, a project listing A and B, where A lists C, gets position 1 and range start 2; A
// is 3, B is 4 and the child entries end at 5. A's range is 6 to 12 with C at 7, B's is 13 to 15,
// and the project's range ends at 16.
void FBFProjectSnapshot::PopulateNode(FBFSnapshotNode& Node)
{
	Node.bPopulated = true;
	Node.RangeStart = NextLabel();
	// Links met later in the walk can still add ancestors, so the count at this moment is kept for
	// PopulateSubtree.
	Node.AncestorsWhenPopulated = Node.Ancestors.Num();
	UBFBaseDataObject* Object = Node.WeakObject.Get();
	UBFProjectData* ProjectData = Project.Get();
	// A node whose object is gone becomes a leaf but still takes its labels, so its range stays
	// well formed.
	if (Object == nullptr || ProjectData == nullptr)
	{
		Node.ChildEntriesEnd = NextLabel();
		Node.RangeEnd = NextLabel();
		return;
	}

	std::vector<UBFBaseDataObject*> Candidates;
	CollectChildCandidates(Object, Candidates);
	Node.OrderedChildrenHash = ComputeOrderedChildrenHash(*Object);

	std::vector<FBFSnapshotNode*> NewChildren;
	Node.Children.Reserve(Node.Children.Num() + static_cast<int32>(Candidates.size()));
	for (UBFBaseDataObject* Child : Candidates)
	{
		FBFSnapshotNode* ChildNode = nullptr;
		if (FBFSnapshotNode** Existing = NodesById.Find(Child->GetObjectId()))
		{
			// An object met before is linked but not walked again, which also ends cycles. It
			// gains this node's ancestors; objects already below it don't gain them here.
			ChildNode = *Existing;
			// A subtree walked on its own must stay apart from the other subtrees walked with it.
			if (Guard != nullptr && ChildNode->Subtree != static_cast<int32>(Subtrees.size()) - 1)
			{
				bMetGuard = true;
				return;
			}
		}
		else
		{
			const FGuid ChildId = Child->GetObjectId();
			// A node of the guarding snapshot is one a walk from nothing would have met already.
			if (Guard != nullptr && Guard->Contains(ChildId))
			{
				bMetGuard = true;
				return;
			}
			// Objects without a valid id or not registered with the project get no node and aren't
			// counted as children.
			if (!ChildId.IsValid() || ProjectData->FindObjectByGuid(ChildId) == nullptr)
			{
				continue;
			}
			ChildNode = &AddNode(Child);
			// A new child's ancestors are the node's and the node.
			ChildNode->Ancestors.Reserve(Node.Ancestors.Num() + 1);
			ChildNode->Position = NextLabel();
			ChildNode->Maker = Node.Object;
			NewChildren.push_back(ChildNode);
			if (Guard != nullptr)
			{
				ChildNode->Subtree = static_cast<int32>(Subtrees.size()) - 1;
				Subtrees.back().push_back(ChildNode);
			}
		}
		for (const UBFBaseDataObject* Ancestor : Node.Ancestors)
		{
			ChildNode->Ancestors.Add(Ancestor);
		}
		ChildNode->Ancestors.Add(Node.Object);
		// A child referenced twice by the same object counts as one referrer, because the second
		// insertion fails.
		if (AddToSet(Node.Children, Node.ChildrenHash, ChildNode->Object))
		{
			++ChildNode->Referrers;
		}
	}

	Node.ChildEntriesEnd = NextLabel();
	// Descending only after all direct children have nodes makes this node the Maker of an object
	// that one of its children lists too.
	for (FBFSnapshotNode* ChildNode : NewChildren)
	{
		if (!ChildNode->bPopulated)
		{
			PopulateNode(*ChildNode);
			if (bMetGuard)
			{
				return;
			}
		}
	}
	Node.RangeEnd = NextLabel();

	// An upper bound for the reservation: two children with three and four descendants give 2 + 3
	// + 4 = 9, fewer if they overlap.
	int32 MostDescendants = Node.Children.Num();
	for (const UBFBaseDataObject* Child : Node.Children)
	{
		if (const FBFSnapshotNode* ChildNode = FindNode(Child))
		{
			MostDescendants += ChildNode->Descendants.Num();
		}
	}
	Node.Descendants.Reserve(MostDescendants);
	// Runs after the recursion, so the new children's descendants are already gathered. A child
	// that was linked here but is still being walked, or is walked later, contributes only what it
	// holds by now.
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
