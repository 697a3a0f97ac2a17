// Collecting a swap group: the chain of parallel beams reachable from a start beam through a
// neighbour function, of double beams sharing an end point or of continuous single beams.
#pragma once

#include "Platform/Core/Containers/Set.h"

#include <functional>
#include <vector>

class FBFBeamEndCellIndex;
struct FBFKeyPlanDataBlock;
struct FBFProductInstance;

namespace BF::BuildingAnalysis
{
	using FBeamNeighbours = std::function<std::vector<FBFProductInstance*>(FBFProductInstance* Beam)>;

	// Adds the start beam to the group and walks on, depth first, to each neighbour in order that
	// is not visited yet, runs parallel or opposite to the beam it is reached from, and is double
	// with an end point within 1 of that beam's (bDouble) or continuous and not double (otherwise);
	// each such beam is marked visited and joins the group. The walk keeps its own stack, so a chain
	// of any length takes no thread stack. Block: the level whose assemblies tell continuous and
	// double beams.
	void CollectSwapGroup(FBFBeamEndCellIndex& Index, const FBFKeyPlanDataBlock& Block, FBFProductInstance* Start,
		TSet<FBFProductInstance*>& Visited, TSet<FBFProductInstance*>& Group, const FBeamNeighbours& Neighbours, bool bDouble, bool bContinuous);
}
