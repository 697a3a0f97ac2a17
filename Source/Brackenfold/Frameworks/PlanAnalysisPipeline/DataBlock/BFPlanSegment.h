// FBFPlanSegment: one drawn segment of a key plan's input, from NodeA to NodeB of the polyline that
// drew it. As a set element it is keyed by the ordered node pair: the same pair drawn again
// replaces the stored segment, the reversed pair is another segment.
#pragma once

#include "Platform/Core/Containers/Set.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Guid.h"
#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFGuidPairKey.h"

struct FBFPlanSegment
{
	FGuid NodeA;
	FGuid NodeB;
	FGuid PolylineId;

	[[nodiscard]] FBFGuidPairKey GetNodePair() const { return FBFGuidPairKey(NodeA, NodeB); }
	[[nodiscard]] bool SharesEndWith(const FBFPlanSegment& Other) const
	{
		return NodeA == Other.NodeA || NodeA == Other.NodeB || NodeB == Other.NodeA || NodeB == Other.NodeB;
	}
};

struct FBFPlanSegmentKeyFuncs : BaseKeyFuncs<FBFPlanSegment, FBFPlanSegment>
{
	static const FBFPlanSegment& GetSetKey(const FBFPlanSegment& Segment) { return Segment; }
	static bool Matches(const FBFPlanSegment& A, const FBFPlanSegment& B) { return A.NodeA == B.NodeA && A.NodeB == B.NodeB; }
	static uint32 GetKeyHash(const FBFPlanSegment& Segment) { return GetTypeHash(Segment.GetNodePair()); }
};

using FBFPlanSegmentSet = TSet<FBFPlanSegment, FBFPlanSegmentKeyFuncs>;
