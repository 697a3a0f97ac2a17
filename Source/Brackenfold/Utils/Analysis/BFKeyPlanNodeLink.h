// FBFKeyPlanNodeLink: an undirected node pair at a node and the edge it was made from. Only the
// pair takes part in equality and hash.
#pragma once

#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFGuidPairKey.h"
#include "Source/Brackenfold/Utils/Analysis/BFKeyPlanEdge.h"

struct FBFKeyPlanNodeLink
{
	FBFGuidPairKey Pair;
	FBFKeyPlanEdge Edge;
};
