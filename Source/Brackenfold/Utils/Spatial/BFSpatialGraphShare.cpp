/*
 * Reuses built graphs through a per-thread chain of shares. Constructing a share makes it the
 * active one and remembers the previous, which its destructor puts back, so shares must end in
 * reverse order on their own thread. A builder reads both revisions, builds, then calls Keep; Find
 * compares them with the current ones.
 */
#include "Source/Brackenfold/Utils/Spatial/BFSpatialGraphShare.h"

#include "Platform/Object/ObjectHash.h"
#include "Platform/Object/ObjectLiveness.h"

namespace
{
	thread_local FBFSpatialGraphShare* ActiveShare = nullptr;
}

FBFSpatialGraphShare::FBFSpatialGraphShare()
	: Enclosing(ActiveShare)
{
	ActiveShare = this;
}

FBFSpatialGraphShare::~FBFSpatialGraphShare() { ActiveShare = Enclosing; }

FBFSpatialGraphShare* FBFSpatialGraphShare::GetActive() { return ActiveShare; }

uint64 FBFSpatialGraphShare::CurrentInnerListRevision() { return FUObjectHashTables::Get().GetInnerListRevision(); }

uint64 FBFSpatialGraphShare::CurrentLivenessRevision() { return ObjectLiveness::GetRevision(); }

const FBFSpatialGraph* FBFSpatialGraphShare::Find(const UObject* Root, int32 NodeLimit, bool bAvoidsOuters) const
{
	const auto Found = Kept.find(Root);
	if (Found == Kept.end())
	{
		return nullptr;
	}
	const FKept& Entry = Found->second;
	const bool bStands = Entry.NodeLimit == NodeLimit && Entry.bAvoidsOuters == bAvoidsOuters
		&& Entry.InnerListRevision == CurrentInnerListRevision() && Entry.LivenessRevision == CurrentLivenessRevision();
	// Points into the map's own entry, which a later Keep for the same root overwrites.
	return bStands ? &Entry.Graph : nullptr;
}

void FBFSpatialGraphShare::Keep(const UObject* Root, int32 NodeLimit, bool bAvoidsOuters, uint64 InnerListRevision,
	uint64 LivenessRevision, const FBFSpatialGraph& Graph)
{
	// One entry per root: another node limit replaces the earlier graph.
	Kept[Root] = FKept{NodeLimit, bAvoidsOuters, InnerListRevision, LivenessRevision, Graph};
}
