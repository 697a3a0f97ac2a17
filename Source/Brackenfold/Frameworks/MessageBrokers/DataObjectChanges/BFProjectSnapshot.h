// FBFProjectSnapshot: which data objects a project reaches and which refers to which. One node per
// data object found from the project through reflected references (the project is the root). The
// broker compares two snapshots to find objects added, removed and reordered.
//
// Nodes name their objects by GUID and weakly; the object pointers in the sets are identities only.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Platform/Object/Pointers/WeakObjectPtr.h"

#include <deque>

class UBFBaseDataObject;
class UBFProjectData;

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
};

class FBFProjectSnapshot
{
public:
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

	uint32 GetRegistrySignature() const { return RegistrySignature; }
	UBFProjectData* GetProject() const;

	const FBFSnapshotNode* FindNode(const FGuid& ObjectId) const;
	const FBFSnapshotNode* FindNode(const UBFBaseDataObject* Object) const;
	bool Contains(const FGuid& ObjectId) const { return FindNode(ObjectId) != nullptr; }
	const TMap<FGuid, FBFSnapshotNode*>& GetNodesById() const { return NodesById; }
	const TMap<const UBFBaseDataObject*, FBFSnapshotNode*>& GetObjects() const { return NodesByObject; }

private:
	FBFSnapshotNode& AddNode(UBFBaseDataObject* Object);
	void PopulateNode(FBFSnapshotNode& Node);

	// Nodes[0, NumNodes) are this snapshot's; the rest wait for reuse.
	std::deque<FBFSnapshotNode> Nodes;
	std::size_t NumNodes = 0;
	TMap<FGuid, FBFSnapshotNode*> NodesById;
	TMap<const UBFBaseDataObject*, FBFSnapshotNode*> NodesByObject;
	TWeakObjectPtr<UBFProjectData> Project;
	uint32 RegistrySignature = 0;
	bool bPopulated = false;
};

// The ordered-children hash of one object: over its arrays of object references marked with
// BFPropertyMarkers::OrderedChildren (a building's levels, a polyline's nodes), in declaration order, the
// running hash combined with the hash of each element's ObjectId.
uint32 ComputeOrderedChildrenHash(const UBFBaseDataObject& Object);
