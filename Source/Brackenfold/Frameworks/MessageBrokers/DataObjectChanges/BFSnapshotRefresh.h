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

#include <vector>

class FBFProjectSnapshot;
class FBFSnapshotDiff;
class UBFBaseDataObject;

class FBFSnapshotRefresh
{
public:
	// Containers are the objects whose references changed (nulls are skipped); Changes is the
	// registry's log since the snapshot was last brought up to date. Scratch is working room.
	// On false nothing of Snapshot has changed.
	static bool Apply(FBFProjectSnapshot& Snapshot, FBFProjectSnapshot& Scratch, const std::vector<const UBFBaseDataObject*>& Containers,
		const std::vector<FBFRegistryChange>& Changes, FBFSnapshotDiff& OutDiff);
};
