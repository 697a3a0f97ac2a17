// FBFKeyPlanDataBlock: the results of one structural-frames or non-structural-walls run, as the
// structural products of every building on the key plan read them. The frames pipeline keeps two:
// the one its current run fills and the one it last published.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFKeyplanInputSet.h"

#include <utility>

struct FBFKeyPlanDataBlock
{
	FBFKeyPlanDataBlock() = default;
	FBFKeyPlanDataBlock(const FBFKeyPlanDataBlock&) = default;
	FBFKeyPlanDataBlock& operator=(const FBFKeyPlanDataBlock&) = default;
	// Takes every member and leaves the source empty; the source keeps its run stamp.
	FBFKeyPlanDataBlock& operator=(FBFKeyPlanDataBlock&& Other) noexcept
	{
		RunStamp = Other.RunStamp;
		InputSet = std::move(Other.InputSet);
		Other.InputSet.Reset();
		CrossingSegmentCount = std::exchange(Other.CrossingSegmentCount, 0);
		return *this;
	}

	// The run that produced the record; in the published record, the last run that published or
	// confirmed it.
	int64 RunStamp = 0;
	// The run's input set as it was collected.
	FBFKeyplanInputSet InputSet;
	int32 CrossingSegmentCount = 0;
};
