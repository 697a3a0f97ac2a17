// The pieces FBFSnapshotRefresh plans a container's change with: the plan, the stretches of the
// walk's order new labels go between, and the two ways of planning a container: from all of its
// references, or from the items named for it alone when its references are mostly a canvas array.
#pragma once

#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/CoreTypes.h"

#include <cstddef>
#include <vector>

class FBFProjectSnapshot;
class UBFBaseDataObject;
struct FBFSnapshotNode;

namespace BFSnapshotRefreshPlan
{
// One stretch of the walk's order inside a container's population: either one that stays (from
// Low to High) or new labels to place, in order, between the stretches around it.
struct FOrderItem
{
	uint64 Low = 0;
	uint64 High = 0;
	std::vector<uint64*> NewLabels;
};

struct FContainerPlan
{
	FBFSnapshotNode* Container = nullptr;
	// The container and the nodes whose descendants include the container's (FindReceivers).
	std::vector<FBFSnapshotNode*> Receivers;
	std::vector<FBFSnapshotNode*> RemovedChildren;
	// The removed children with everything below them.
	std::vector<FBFSnapshotNode*> RemovedNodes;
	// Subtrees of the scratch snapshot, one per new child, in the container's reference order.
	std::vector<std::size_t> NewSubtrees;
};

// An object named for a container: Identity names it (never read through), Live is the object
// while it is alive.
struct FNamedItem
{
	const UBFBaseDataObject* Identity = nullptr;
	UBFBaseDataObject* Live = nullptr;
};

// Spreads each run of new labels evenly over the lower half of the gap between the stretches around
// it (over all of it when the half is too small), no more than MaxStep apart from the lower stretch
// on; false when a gap is too small or a run has no stretch on one side.
bool PlaceLabels(const std::vector<FOrderItem>& Items, uint64 MaxStep = ~uint64(0));
// The labels of a subtree walked on its own, but its root's entry, in the order they were given.
std::vector<uint64*> SubtreeLabels(const std::vector<FBFSnapshotNode*>& Subtree);
// The container and every node whose descendants took in the container's finished descendants.
void FindReceivers(const FBFProjectSnapshot& Snapshot, FBFSnapshotNode& Container, std::vector<FBFSnapshotNode*>& OutReceivers);
// Plans taking Child away from the container: it must have been made by it and head a subtree that
// nothing else reaches.
bool PlanRemoval(FBFProjectSnapshot& Snapshot, FContainerPlan& Plan, FBFSnapshotNode& Child, TSet<const FBFSnapshotNode*>& Removing);

// The container's plan from every reference it has now; false when a walk from nothing is needed.
bool PlanContainer(FBFProjectSnapshot& Snapshot, FBFProjectSnapshot& Scratch, FContainerPlan& Plan, TSet<const FBFSnapshotNode*>& Removing);

enum class EItemsPlan
{
	Planned,
	// A walk from nothing is needed.
	Refused,
	// Nothing was changed; PlanContainer must look at every reference.
	NotFromItems,
};
// The container's plan when only the named items may have come, gone or moved among its
// references: those of a canvas array member, placed by the array's bins, while its other
// references stay as they were.
EItemsPlan PlanNamedItems(FBFProjectSnapshot& Snapshot, FBFProjectSnapshot& Scratch, FContainerPlan& Plan,
	const std::vector<FNamedItem>& Items, TSet<const FBFSnapshotNode*>& Removing);
}
