// FLinkedInstanceNodeNexus: a plan point of one level where the positions (end points) of several
// instances meet, and the linking of the members that meet there: beams onto the column or
// structural wall that takes their loads down, directly or through the connector that joins
// them, secondary beams onto the primary beam that runs through the point.
#pragma once

#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFConnectedInstanceNodeRef.h"

#include <vector>

class FBFPipelineErrorList;

namespace BF::BuildingAnalysis
{
struct FLinkedInstanceNodeNexus
{
	// Sets bIsTopOfNexus on the members that receive loads here: the beams and gravity structural
	// walls, or, without any, the columns.
	void MarkTopNodes();
	// Links the members at this nexus; NodeIndex answers for the level's node index.
	void CalculateLinks(const FConnectedInstanceNodeLookup& NodeIndex, FBFPipelineErrorList& Errors);
	// Links a nexus that has a column or structural wall (here or passing through).
	void CalculateLinksWithAccumulator(const std::vector<FConnectedInstanceNodeRef>& ThroughWalls,
		const std::vector<FConnectedInstanceNodeRef>& ThroughBeams, FBFPipelineErrorList& Errors, bool bMatedBeamsAtColumn);
	// Links two mated through-beams with the beams that end here, through their connectors.
	void LinkMatedThroughBeams(const std::vector<FConnectedInstanceNodeRef>& ThroughBeams, const std::vector<FConnectedInstanceNodeRef>& NexusNodes);

	// Whether the node is a beam or gravity structural wall of the level, not attached here, whose
	// first segment passes within 1 unit of Location.
	[[nodiscard]] bool IsThroughMember(const FConnectedInstanceNodeRef& Node) const;

	FVector2D Location;
	// The nodes with a plan position within 1 unit of Location, in the order they were attached.
	std::vector<FConnectedInstanceNodeRef> Nodes;
};
}
