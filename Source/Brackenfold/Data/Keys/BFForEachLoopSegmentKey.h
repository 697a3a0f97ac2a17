// BF::ForEachLoopSegmentKey: the segment keys of closed node loops, each built in a record its
// caller supplies.
#pragma once

#include "Source/Brackenfold/Data/Keys/BFNodeLoop.h"
#include "Source/Brackenfold/Data/Keys/BFSelectionKey.h"

#include <functional>
#include <vector>

namespace BF
{
// For every loop, and every pair of consecutive nodes in it (the last with the first), fills the
// key that AddRecordKey hands out: a LineSegment key of the loop's owner naming the two nodes and
// their indices in the loop. A loop of fewer than two nodes has no segments.
void ForEachLoopSegmentKey(const std::vector<FBFNodeLoop>& Loops, const std::function<FBFSelectionKey&()>& AddRecordKey);
}
