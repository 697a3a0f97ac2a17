// FBFLocalhubStructuralGraphPiece: one end of a link of the gravity take-down graph that the page
// receives: a product instance, or a floor area (a space type's or a roof's) with the tributary
// item whose area it is, and the points where that end meets the other.
#pragma once

#include "Platform/Core/Guid.h"
#include "Platform/Core/Math/Vector.h"
#include "Source/Brackenfold/Enums/BFStructuralGraphMemberType.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFLocalhubEdgeLoop.h"

#include <memory>
#include <vector>

struct FBFLocalhubStructuralGraphPiece
{
	BF_LOCALHUB_RECORD(FBFLocalhubStructuralGraphPiece)

	EBFStructuralGraphMemberType Type = EBFStructuralGraphMemberType::ProductInstance;
	FGuid Id;
	// Zero for a product instance.
	FGuid TributaryAreaItemId;
	// A contact point, the two ends of a contact segment, or an area's outer ring.
	std::vector<FVector> LinkPoints;
	// The area's holes.
	std::vector<std::shared_ptr<FBFLocalhubEdgeLoop>> Holes;
};
