// FBFSnapshotRefresh: brings a snapshot up to date in place when only a few containers' references
// changed (objects linked into or unlinked from them, objects registered, unregistered or deleted),
// giving the nodes, sets, order and difference a walk from nothing would give, at the cost of the
// touched region instead of the project.
//
// It follows a change only where the walk's results can be told from the snapshot: a child taken
// away was made by the container and heads a subtree of nodes each made by its only referrer; a
// new child heads a subtree that meets no node of the snapshot; the container's remaining made
// children keep their order. Every registered object of the log must be found, every
// unregistered one gone, and the walk's order must have room for the new entries. Anything else
// is refused and left to a walk from nothing.
#pragma once

#include "Source/Brackenfold/Data/BFRegistryChange.h"

#include "Platform/Core/CoreTypes.h"

#include <vector>

class FBFProjectSnapshot;
class FBFSnapshotDiff;
class UBFBaseDataObject;

// A container whose references changed (null ones are skipped). With an item, only whether and
// where it refers to that item may have changed: a container whose references are a canvas array
// and a few others is then looked at there alone.
struct FBFSnapshotRefreshHint
{
	const UBFBaseDataObject* Container = nullptr;
	const UBFBaseDataObject* Item = nullptr;
};

// How the containers of one refresh were looked at.
struct FBFSnapshotRefreshStats
{
	int32 FromItems = 0;
	int32 FromAllReferences = 0;
	// Registered objects taken as not linked yet.
	int32 NotLinkedYet = 0;
};

class FBFSnapshotRefresh
{
public:
	// Changes is the registry's log since the snapshot was last brought up to date; its objects
	// name their outers (registered) or makers (gone) as containers with them as items. Scratch is
	// working room. On false nothing of Snapshot has changed. With bAllowNotLinkedYet a registered
	// object that no node reached before and its outer (which has a node) does not refer to is taken
	// as not linked yet, where a walk would be needed to tell whether another container refers to it.
	static bool Apply(FBFProjectSnapshot& Snapshot, FBFProjectSnapshot& Scratch, const std::vector<FBFSnapshotRefreshHint>& Hints,
		const std::vector<FBFRegistryChange>& Changes, FBFSnapshotDiff& OutDiff, FBFSnapshotRefreshStats* OutStats = nullptr,
		bool bAllowNotLinkedYet = false);
};
