// BFKeyplanUtils::EdgeLoopContains: whether one face loop of a key plan lies inside another.
#pragma once

#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFPlanarEdgeLoop.h"

class FBFKeyplanAnalysisData;

namespace BFKeyplanUtils
{
// True when every vertex of Inner, placed by the current plan graph of Data, lies inside the
// outline of Outer's vertices; true for an Inner without edges.
[[nodiscard]] bool EdgeLoopContains(const FBFPlanarEdgeLoop& Outer, const FBFPlanarEdgeLoop& Inner, const FBFKeyplanAnalysisData& Data);
}
