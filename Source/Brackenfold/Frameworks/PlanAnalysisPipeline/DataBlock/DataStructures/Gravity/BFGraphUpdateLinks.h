// The links of a take-down graph update: the element graph's, in set order, then each node's area
// links, in node order, with the errors of the dropped ones in the same order, as CollectLinks
// and MakeAreaLinks give them. The list is filled in place: each link goes to a slot of its own,
// made in the memory of the link the slot held before where nothing else holds it (see
// BFGraphLinkPieces.h); the element links and the nodes fill their slots in parallel, and the
// links are then joined in order.
#pragma once

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFConnectedInstanceNodeRef.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFLocalhubStructuralGraphLink.h"

#include <vector>

class FBFPipelineErrorList;

namespace BF::BuildingAnalysis
{
class FStructuralElementGraph;

// Errors takes the reports of the area links; each element link reports to its own context.
void MakeGraphUpdateLinks(const FStructuralElementGraph& Graph, const std::vector<FConnectedInstanceNodeRef>& Nodes,
	FBFPipelineErrorList* Errors, FBFLocalhubStructuralGraphLinks& Links);
}
