// FBFSpatialGraphShare: while one lives on a thread, the spatial graphs built there without
// references followed are kept by root and node limit and handed out again while they would come
// out the same: no object's inners changed (the inner-list revision), no object's liveness changed
// (the liveness revision: a slot freed, garbage marked, a deletion started), and no node of the
// graph keeps a list of children of its own. A building's restore opens one: its key plans' four
// analysis input stages and its building-area stage each ask for the same key plan's graph.
// Shares nest; the innermost is asked. Game thread or worker, each thread sees only its own.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialGraph.h"

#include <unordered_map>

class UObject;

class FBFSpatialGraphShare
{
public:
	FBFSpatialGraphShare();
	~FBFSpatialGraphShare();
	FBFSpatialGraphShare(const FBFSpatialGraphShare&) = delete;
	FBFSpatialGraphShare& operator=(const FBFSpatialGraphShare&) = delete;

	// The innermost share of this thread, or null.
	static FBFSpatialGraphShare* GetActive();

	// The kept graph of the root at that node limit and outer rule, or null when none stands.
	const FBFSpatialGraph* Find(const UObject* Root, int32 NodeLimit, bool bAvoidsOuters) const;
	// Keeps a graph built under the two revisions read before its build.
	void Keep(const UObject* Root, int32 NodeLimit, bool bAvoidsOuters, uint64 InnerListRevision, uint64 LivenessRevision,
		const FBFSpatialGraph& Graph);

	// The two revisions a graph built now is kept under.
	static uint64 CurrentInnerListRevision();
	static uint64 CurrentLivenessRevision();

private:
	struct FKept
	{
		int32 NodeLimit = -1;
		bool bAvoidsOuters = true;
		uint64 InnerListRevision = 0;
		uint64 LivenessRevision = 0;
		FBFSpatialGraph Graph;
	};
	std::unordered_map<const UObject*, FKept> Kept;
	FBFSpatialGraphShare* Enclosing = nullptr;
};
