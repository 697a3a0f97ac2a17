// FBFInstanceConnectionIndex: the spatial index of one level's product instances from which the
// structural stages learn which instances meet: the points where instances end (with the
// instances ending there and those passing through), the base lines of walls, and the
// footprint box of every instance. Positions are the instances' plan logical positions.
//
// The index points at instances held by the level's product instance pool. A copy owns nodes and
// trees of its own: copied alone it points at the same instances as its source; copied with a
// pool (the constructor and Assign that take one) it points at that pool's instances of the same
// ids, so a copy of a level's results never reads or writes the source's pool or nodes.
// Not locked: one thread builds an index, then any number read it.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Box2D.h"
#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFConnectionPointNode.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFWallSegmentNode.h"
#include "Source/Brackenfold/Utils/Spatial/BFQuadtreeNode.h"

#include <memory>
#include <vector>

struct FBFProductInstance;
struct FBFProductInstancePool;

class FBFInstanceConnectionIndex
{
public:
	using FPointTree = FBFQuadtreeNode<std::shared_ptr<FBFConnectionPointNode>, 8>;
	using FWallSegmentTree = FBFQuadtreeNode<std::shared_ptr<FBFWallSegmentNode>, 8>;
	using FInstanceTree = FBFQuadtreeNode<FBFProductInstance*, 8>;

	// The quadtrees' minimum size: a cell whose diagonal is this or less never splits.
	static constexpr float MinimumQuadSize = 100.0f;

	// Empty, with trees over the empty box.
	FBFInstanceConnectionIndex();
	explicit FBFInstanceConnectionIndex(const FBox2D& Bounds);
	FBFInstanceConnectionIndex(const FBFInstanceConnectionIndex& Other);
	FBFInstanceConnectionIndex& operator=(const FBFInstanceConnectionIndex& Other);
	// A copy whose instances are Pool's instances with the ids of Other's.
	FBFInstanceConnectionIndex(const FBFInstanceConnectionIndex& Other, FBFProductInstancePool& Pool);
	void Assign(const FBFInstanceConnectionIndex& Other, FBFProductInstancePool& Pool);
	// A move takes over the nodes and trees and leaves the source empty.
	FBFInstanceConnectionIndex(FBFInstanceConnectionIndex&& Other);
	FBFInstanceConnectionIndex& operator=(FBFInstanceConnectionIndex&& Other);
	~FBFInstanceConnectionIndex() = default;

	// No nodes, new trees over Bounds, bIsInitialized set and bPassingInstancesCollected cleared.
	void Reset(const FBox2D& Bounds);

	// Registers one instance of the level's pool: a point node for each plan position (joining a
	// node within 1 unit), a wall segment node for a wall, and its footprint in the instance tree.
	void AddInstance(FBFProductInstance& Instance);
	// Takes the instance out of every point node (ending and passing lists), wall segment node and
	// the instance tree, so that the index no longer points at it once its pool lets it go. Nodes
	// left empty stay. Looks where the instance's plan positions put it in AddInstance.
	void RemoveInstance(FBFProductInstance& Instance);
	// Fills PassingInstances of every point node (anew on every call) and sets
	// bPassingInstancesCollected.
	void CollectPassingInstances();

	// The first point node within 1 unit of Point, or null.
	[[nodiscard]] std::shared_ptr<FBFConnectionPointNode> FindPointNode(const FVector2D& Point) const;
	// The point nodes, wall segment nodes and instances whose boxes overlap Box (touching counts),
	// in query order.
	[[nodiscard]] std::vector<std::shared_ptr<FBFConnectionPointNode>> QueryPointNodes(const FBox2D& Box) const;
	[[nodiscard]] std::vector<std::shared_ptr<FBFWallSegmentNode>> QueryWallSegmentNodes(const FBox2D& Box) const;
	[[nodiscard]] std::vector<FBFProductInstance*> QueryInstances(const FBox2D& Box) const;

	// Set by Reset for the working data that owns the index; not read here.
	bool bIsInitialized = false;
	bool bPassingInstancesCollected = false;
	std::vector<std::shared_ptr<FBFConnectionPointNode>> PointNodes;
	std::unique_ptr<FPointTree> PointTree;
	std::vector<std::shared_ptr<FBFWallSegmentNode>> WallSegmentNodes;
	std::unique_ptr<FWallSegmentTree> WallSegmentTree;
	std::unique_ptr<FInstanceTree> InstanceTree;

private:
	template <typename FMapInstance> void CopyFrom(const FBFInstanceConnectionIndex& Other, FMapInstance&& MapInstance);
};

// The name the structural products stages know the index by.
using FBFLevelElementIndex = FBFInstanceConnectionIndex;
