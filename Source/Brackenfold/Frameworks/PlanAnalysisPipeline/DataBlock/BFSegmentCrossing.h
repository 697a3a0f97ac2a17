// FBFSegmentCrossing: two drawn segments that cross, each as a line-segment selection key of its
// polyline and its two end nodes.
#pragma once

#include "Source/Brackenfold/Data/Keys/BFWeakRefSelectionKey.h"

struct FBFSegmentCrossing
{
	FBFWeakRefSelectionKey First;
	FBFWeakRefSelectionKey Second;
};
