// FBFKeyplanInputSet: what one run of a key-plan pipeline collected from the key plan, starting
// with the plan graph of its input polylines. A pipeline keeps two, the current run's and the
// previous one, so that a run can tell what changed.
#pragma once

#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFPlanarGraph.h"

class FBFKeyplanInputSet
{
public:
	virtual ~FBFKeyplanInputSet() = default;

	// Empties every container, the graph's bounds included.
	virtual void Reset() { Graph.Reset(); }

	FBFPlanarGraph Graph;
};
