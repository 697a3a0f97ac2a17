// FBFSegmentSplit: a node at which a drawn segment is to be split. Two splits are one when they
// name the same ordered segment and the same node; the polyline takes no part.
#pragma once

#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/CoreTypes.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFPlanSegment.h"
#include "Source/Brackenfold/Utils/Analysis/BFHash.h"

struct FBFSegmentSplit
{
	FBFPlanSegment Segment;
	FGuid NodeId;

	friend bool operator==(const FBFSegmentSplit& A, const FBFSegmentSplit& B)
	{
		return A.Segment.NodeA == B.Segment.NodeA && A.Segment.NodeB == B.Segment.NodeB && A.NodeId == B.NodeId;
	}
};

[[nodiscard]] inline uint32 GetTypeHash(const FBFSegmentSplit& Split)
{
	return BFHash::CombineHashes(BFHash::GetUnorderedGuidPairHash(Split.Segment.NodeA, Split.Segment.NodeB), GetTypeHash(Split.NodeId));
}

using FBFSegmentSplitSet = TSet<FBFSegmentSplit>;
