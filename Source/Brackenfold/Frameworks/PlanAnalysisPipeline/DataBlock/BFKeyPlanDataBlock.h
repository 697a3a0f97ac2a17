// FBFKeyPlanDataBlock: the results of one structural-frames or non-structural-walls run, as the
// structural products of every building on the key plan read them. The frames pipeline keeps two:
// the one its current run fills and the one it last published.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Source/Brackenfold/Data/Structures/BFProductInstancePool.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFInstanceConnectionIndex.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFKeyplanInputSet.h"

struct FBFKeyPlanDataBlock
{
	FBFKeyPlanDataBlock() = default;
	// A copy owns its instances, and its connection index points at them, never at the source's.
	FBFKeyPlanDataBlock(const FBFKeyPlanDataBlock& Other);
	FBFKeyPlanDataBlock& operator=(const FBFKeyPlanDataBlock& Other);
	// Takes every member and leaves the source empty; the source keeps its run stamp.
	FBFKeyPlanDataBlock& operator=(FBFKeyPlanDataBlock&& Other) noexcept;

	// The run that produced the record; in the published record, the last run that published or
	// confirmed it.
	int64 RunStamp = 0;
	// The run's input set as it was collected.
	FBFKeyplanInputSet InputSet;
	int32 CrossingSegmentCount = 0;
	// The level's product instances, and the index of where they meet.
	FBFProductInstancePool ProductInstances;
	FBFInstanceConnectionIndex ElementIndex;
};
