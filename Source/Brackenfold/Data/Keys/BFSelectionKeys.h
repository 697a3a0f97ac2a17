// BFSelectionKeys: turning snap records into selection keys, the containers above an object in
// a key's hierarchy and the innermost one of a class.
#pragma once

#include "Platform/Object/Casts.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKey.h"
#include "Source/Brackenfold/Data/Keys/BFWeakRefSelectionKey.h"
#include "Source/Brackenfold/Utils/BFDataObjectKey.h"

#include <vector>

class UBFNodeData;
class UObject;
struct FBFFocusChain;
struct FBFSnappablePoint;
struct FBFSpatialCacheResult;
struct FBFSpatialCacheResultSet;
struct FBFSpatialGraph;
struct FBFVisibilityState;
struct FBFWeakSelectionKey;

namespace BFSelectionKeys
{
// The key a snap point stands for: on a segment between two nodes, a normal point within 1 unit
// (in x and in y) of the nearer node is that node's point key, a near or grid point the segment's
// key, any other point nothing; other keys as they are; nothing without a main object.
FBFSelectionKey KeyFromSnappablePoint(const FBFSnappablePoint& Point);
// The keys of the containers above Object in the key's hierarchy, root first; all of them when
// Object is not among them.
std::vector<FBFDataObjectKey> GetParentKeysAbove(const FBFSelectionKey& Key, const UObject* Object);
// The unresolved line-segment key of a plan segment: the polyline as main object, its first and
// second node as the sub-objects, in that order.
[[nodiscard]] FBFWeakRefSelectionKey MakeLineSegmentKey(const FGuid& FirstNodeId, const FGuid& SecondNodeId, const FGuid& PolylineId);

// One key per record of a single node (a point) and one per consecutive pair of its nodes
// otherwise (no closing pair), at the record's height plus its placement's elevation, with the
// owners along the placement's chain in the table as their hierarchy.
void AppendLineSegmentKeys(std::vector<FBFSelectionKey>& OutKeys, const std::vector<FBFSpatialCacheResult>& Records, const FBFSpatialGraph& Placements);
// The keys that are set and whose every object is still valid and not deleted, in order.
[[nodiscard]] std::vector<FBFSelectionKey> FilterValidKeys(const std::vector<FBFWeakSelectionKey>& Keys);
// The keys that belong with a selected key by their geometry: coincident nodes of a point key,
// the straight run and its touching ends of a segment, segment-top or wall-face key; none for
// other kinds.
[[nodiscard]] std::vector<FBFSelectionKey> GetLinkedKeys(const FBFSelectionKey& Key, const FBFFocusChain& FocusChain, const FBFVisibilityState& VisibilityState);
// The records' nodes in order: a node equal to the one before it is skipped and a last node equal
// to the first dropped.
[[nodiscard]] std::vector<const UBFNodeData*> CollectResultNodes(const FBFSpatialCacheResultSet& Results);

// The first container of the class in the key's hierarchy, which is the innermost one; null when
// there is none.
template <typename T>
T* FindInnermostParent(const FBFSelectionKey& Key)
{
	for (const TObjectPtr<UObject>& Parent : Key.ParentHierarchy)
	{
		if (T* Found = Cast<T>(Parent.Get()))
		{
			return Found;
		}
	}
	return nullptr;
}
}
