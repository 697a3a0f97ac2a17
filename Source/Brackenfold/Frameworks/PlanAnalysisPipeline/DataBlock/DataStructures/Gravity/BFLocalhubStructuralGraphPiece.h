// FBFLocalhubStructuralGraphPiece: one end of a link of the gravity take-down graph that the page
// receives: a product instance, or a floor area (a space type's or a roof's) with the tributary
// item whose area it is, and the points where that end meets the other.
#pragma once

#include "Platform/Core/Guid.h"
#include "Platform/Core/Math/Vector.h"
#include "Source/Brackenfold/Enums/BFStructuralGraphMemberType.h"

#include <vector>

struct FBFLocalhubStructuralGraphPiece
{
	EBFStructuralGraphMemberType Type = EBFStructuralGraphMemberType::ProductInstance;
	FGuid Id;
	// Zero for a product instance.
	FGuid TributaryAreaItemId;
	// A contact point, the two ends of a contact segment, or an area's outer ring.
	std::vector<FVector> LinkPoints;
	// The area's holes, as edge loops.
	std::vector<std::vector<FVector>> Holes;
};
