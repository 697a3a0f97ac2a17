// FBFRepresentationInstanceGroup: the scratch form of one instance group of a rebuild of the
// representation manager actor: the gathered content it draws from, its members as entry indices
// into that content, in ascending order, and the style strategy each styled member answers to.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/CoreTypes.h"

#include <vector>

class FBFRepresentationStyleStrategy;
struct FBFRepresentationContent;

struct FBFRepresentationInstanceGroup
{
	const FBFRepresentationContent* Set = nullptr;
	std::vector<int32> Members;
	TMap<int32, const FBFRepresentationStyleStrategy*> StyleAssignments;
};
