// FBFProjectSnapshot: which data objects a project reaches and which refers to which. One node per
// data object found from the project through reflected references (the project is the root). The
// broker compares two snapshots to find objects added, removed and reordered.
//
// Nodes name their objects by GUID and weakly; the object pointers in the sets are identities only.
//
// Besides the sets, the walk records what lets a refresh change one region without walking again
// (FBFSnapshotRefresh): who made each node, how many nodes refer to it, and where its entry and the
// walk of its own new children stand in the walk's order.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Platform/Object/Pointers/WeakObjectPtr.h"

#include <memory>
#include <string>
#include <vector>

class UBFBaseDataObject;
class UBFProjectData;
class UClass;
struct FBFCanvasArray;

using FBFObjectIdentitySet = TSet<const UBFBaseDataObject*>;

struct FBFSnapshotNode
{
	FGuid ObjectId;
	const UBFBaseDataObject* Object = nullptr;
	TWeakObjectPtr<UBFBaseDataObject> WeakObject;
	FBFObjectIdentitySet Children;
	FBFObjectIdentitySet Descendants;
	FBFObjectIdentitySet Ancestors;
	uint32 OrderedChildrenHash = 0;
	// Order-independent hashes of Children and Descendants, so two snapshots' sets compare
	// without walking them.
	uint64 ChildrenHash = 0;
	uint64 DescendantsHash = 0;
	bool bPopulated = false;

	// The node whose walk made this one (null for the root), and how many nodes list it as a child.
	const UBFBaseDataObject* Maker = nullptr;
	int32 Referrers = 0;
	// How many ancestors the node had when its population began (its children took those; later
	// referrers only append to the set).
	int32 AncestorsWhenPopulated = 0;
	// Rising along the walk's order: the node's entry, and the start and end of its population
	// (its new children's entries, then their populations). Labels leave gaps for later entries.
	uint64 Position = 0;
	uint64 RangeStart = 0;
	uint64 RangeEnd = 0;
	// Inside the population, between the new children's entries and their walks.
	uint64 ChildEntriesEnd = 0;
	// While a subtree is walked on its own (PopulateSubtree): which one made the node.
	int32 Subtree = -1;
};

// A well-mixed 64-bit value of an object's address; sums of these hash a set of objects.
uint64 BFSnapshotIdentityHash(const UBFBaseDataObject* Object);

class FBFProjectSnapshot
{
public:
	// Labels of a walk from nothing are at least this far apart.
	static constexpr uint64 LabelSpacing = uint64(1) << 32;

	FBFProjectSnapshot() = default;
	// Only the project's root node; Populate finds the rest.
	FBFProjectSnapshot(UBFProjectData* InProject, uint32 InRegistrySignature);

	FBFProjectSnapshot(const FBFProjectSnapshot&) = delete;
	FBFProjectSnapshot& operator=(const FBFProjectSnapshot&) = delete;

	// Starts again with only the project's root node, keeping the room of the nodes and sets
	// made before, so a refresh reuses the snapshot it replaced instead of allocating anew.
	void Reset(UBFProjectData* InProject, uint32 InRegistrySignature);

	void Populate();
	bool IsPopulated() const { return bPopulated; }

	// The registry's signature when the snapshot was walked from nothing, and the registry's
	// generation it last caught up with.
	uint32 GetRegistrySignature() const { return RegistrySignature; }
	uint64 GetRegistryGeneration() const { return RegistryGeneration; }
	void SetRegistryGeneration(uint64 Generation) { RegistryGeneration = Generation; }
	UBFProjectData* GetProject() const;

	const FBFSnapshotNode* FindNode(const FGuid& ObjectId) const;
	const FBFSnapshotNode* FindNode(const UBFBaseDataObject* Object) const;
	FBFSnapshotNode* FindMutableNode(const FGuid& ObjectId);
	FBFSnapshotNode* FindMutableNode(const UBFBaseDataObject* Object);
	bool Contains(const FGuid& ObjectId) const { return FindNode(ObjectId) != nullptr; }
	int32 Num() const { return NodesById.Num(); }
	const TMap<FGuid, FBFSnapshotNode*>& GetNodesById() const { return NodesById; }
	const TMap<const UBFBaseDataObject*, FBFSnapshotNode*>& GetObjects() const { return NodesByObject; }
	// The nodes in the walk's order.
	std::vector<const FBFSnapshotNode*> GetNodesInWalkOrder() const;
	// Whether GetNodesById lists the nodes in the walk's order (true until nodes are taken out or
	// added after the walk).
	bool IsMapInWalkOrder() const { return bMapInWalkOrder; }

	// The data objects Object refers to directly that a walk considers as children, in the order
	// found: not Object itself, none being deleted. Whether each is registered is the caller's test.
	static void CollectChildCandidates(UBFBaseDataObject* Object, std::vector<UBFBaseDataObject*>& OutCandidates);
	// Whether a walk of Object considers Reference, found among Object's references, as a child
	// candidate (a data object other than Object that is not being deleted).
	static bool IsChildCandidate(const UBFBaseDataObject* Object, const UObject* Reference);
	// The one canvas array among Object's reflected members (null when it has none or several), with
	// the child candidates of Object's other references in the order found, split into those found
	// before the array and those after it (each side only when asked for).
	static const FBFCanvasArray* CollectChildCandidatesAroundCanvas(
		UBFBaseDataObject* Object, std::vector<UBFBaseDataObject*>* OutBefore, std::vector<UBFBaseDataObject*>* OutAfter);
	// The one canvas array among Object's reflected members (null when it has none or several).
	static const FBFCanvasArray* FindCanvasArray(const UBFBaseDataObject* Object);
	// Whether a reference of Object other than its canvas array may name an object of Class: false
	// only when each of them is declared of a class that Class is not.
	static bool MayReferOutsideCanvas(const UBFBaseDataObject* Object, const UClass* Class);
	// Adds Object to Set and its identity hash to Hash when it was not in Set; true when it was added.
	static bool AddToSet(FBFObjectIdentitySet& Set, uint64& Hash, const UBFBaseDataObject* Object);
	// Takes Object out of Set and its identity hash out of Hash when it was in Set.
	static void RemoveFromSet(FBFObjectIdentitySet& Set, uint64& Hash, const UBFBaseDataObject* Object);
	// A copy of Source's nodes (for comparing a refresh with what it replaced).
	void CopyFrom(const FBFProjectSnapshot& Source);

	// --- Used by FBFSnapshotRefresh -----------------------------------------------------------

	// This snapshot, empty and without a root, walks Root and what it reaches as a walk from
	// nothing would once it met Root as a new child of Container: Root's ancestors start as
	// Container's when Container was populated, plus Container. Labels are 1, 2, 3... in the walk's order. False when the walk
	// meets an object that has a node in Guard or a node made by an earlier subtree walk here.
	bool PopulateSubtree(UBFBaseDataObject* Root, const FBFSnapshotNode& Container, const FBFProjectSnapshot& Guard);
	// PopulateSubtree for each root in turn, each root not met before: true when every walk kept
	// apart. Many roots are walked side by side, each share into a snapshot of its own, and then
	// taken over in their order; the subtrees and their nodes are those of the walks one by one.
	bool PopulateSubtrees(const std::vector<UBFBaseDataObject*>& Roots, const FBFSnapshotNode& Container, const FBFProjectSnapshot& Guard);
	// The nodes PopulateSubtree made for Root, in the walk's order (Root first).
	const std::vector<FBFSnapshotNode*>& GetSubtree(std::size_t Index) const { return Subtrees[Index]; }
	std::size_t NumSubtrees() const { return Subtrees.size(); }
	// Room in the tables for NumNodes nodes in all.
	void ReserveNodes(int32 NumNodes);
	// Copies Source's node into a new node of this snapshot and returns it.
	FBFSnapshotNode& AdoptNode(const FBFSnapshotNode& Source);
	// The same, taking Source's sets (a node of a scratch snapshot, reset before it is read again).
	FBFSnapshotNode& AdoptNode(FBFSnapshotNode&& Source);
	// Takes the node out; it stays readable until ReuseReleasedNodes.
	void ReleaseNode(FBFSnapshotNode& Node);
	const std::vector<FBFSnapshotNode*>& GetReleasedNodes() const { return Released; }
	void ReuseReleasedNodes();

	// Empty when both snapshots have the same nodes with the same children, descendants and
	// ancestors (ancestors in the same order), the same hashes and the same walk order; else the
	// first difference, naming the object.
	static std::string DescribeDifference(const FBFProjectSnapshot& Actual, const FBFProjectSnapshot& Expected);

private:
	FBFSnapshotNode& AddNode(UBFBaseDataObject* Object);
	// Takes over the subtrees Walked made, after this snapshot's own, with their nodes; false when one
	// of their nodes is here already (a walk one by one would have met it).
	bool AdoptSubtrees(FBFProjectSnapshot& Walked);
	FBFSnapshotNode& NewNodeSlot();
	void PopulateNode(FBFSnapshotNode& Node);
	uint64 NextLabel();

	// The first NumNodes nodes of the chunks have been handed out; Free holds those to hand out again.
	// Nodes come in chunks of NodesPerChunk, so they stay where they are as more are made.
	static constexpr std::size_t NodesPerChunk = 64;
	std::vector<std::unique_ptr<FBFSnapshotNode[]>> NodeChunks;
	std::size_t NumNodes = 0;
	std::vector<FBFSnapshotNode*> Free;
	std::vector<FBFSnapshotNode*> Released;
	TMap<FGuid, FBFSnapshotNode*> NodesById;
	TMap<const UBFBaseDataObject*, FBFSnapshotNode*> NodesByObject;
	TWeakObjectPtr<UBFProjectData> Project;
	uint32 RegistrySignature = 0;
	uint64 RegistryGeneration = 0;
	bool bPopulated = false;
	bool bMapInWalkOrder = true;

	// The walk in progress.
	uint64 LastLabel = 0;
	uint64 Spacing = LabelSpacing;
	const FBFProjectSnapshot* Guard = nullptr;
	bool bMetGuard = false;
	std::vector<std::vector<FBFSnapshotNode*>> Subtrees;
};

// The ordered-children hash of one object: over its arrays of object references marked with
// BFPropertyMarkers::OrderedChildren (a building's levels, a polyline's nodes), in declaration order, the
// running hash combined with the hash of each element's ObjectId.
uint32 ComputeOrderedChildrenHash(const UBFBaseDataObject& Object);
