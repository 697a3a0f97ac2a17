// FBFSpatialCache: the spatial cache of one building design or top-level design option: the
// spatial graph of the object and two element trees built over it, one with every element at its
// own elevation and one in which top-of-level elements are raised by their level's height.
// Rebuild makes new graph and trees; queries made before keep the old ones alive.
#pragma once

#include "Platform/Object/Pointers/WeakObjectPtr.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialCacheElement.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialGraph.h"

#include <memory>
#include <vector>

class IBFHasSpatialData;
class UObject;

class FBFSpatialCache
{
public:
	// A cache of the object's spatial part; empty until Rebuild.
	explicit FBFSpatialCache(IBFHasSpatialData* InSpatialData);

	void Rebuild();

	// The elements of the graph's objects, each placed by its node's root-space transform: one per
	// consecutive node pair of each record (a closed chain's record ends with its first node; no
	// closing pair is added). Under a building root, a point element for each single-node polyline
	// of its levels' key plans. Objects marked IgnoredBySpatialQuery give none. Gathering a stashed
	// building unstashes it.
	static std::vector<FBFSpatialCacheElement> GatherElements(const FBFSpatialGraph& Graph, bool bRaiseTopOfLevel);
	// A tree over the elements: a cube on the box of their end points with its largest half-extent.
	static std::shared_ptr<FBFSpatialCacheElementTree> BuildElementTree(const std::vector<FBFSpatialCacheElement>& InElements);
	// The indices of the elements in the order a walk of the tree BuildElementTree makes over them
	// meets them, found without copying the elements into a tree.
	static std::vector<int32> WalkOrder(const std::vector<FBFSpatialCacheElement>& InElements);

	IBFHasSpatialData* GetSpatialData() const;

	std::shared_ptr<const FBFSpatialCacheElementTree> Elements;
	std::shared_ptr<const FBFSpatialCacheElementTree> TopOfLevelElements;
	// Set only while the spatial part belongs to a live object.
	TWeakObjectPtr<UObject> SpatialData;
	std::shared_ptr<const FBFSpatialGraph> Graph;
};
