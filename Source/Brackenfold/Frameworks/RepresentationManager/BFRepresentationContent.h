// FBFRepresentationContent: what one representation draws: groups of lines and of points, each
// with its transform and style, and the style records they point to (each record stored once).
// A commit replaces a representation's whole content by move assignment.
#pragma once

#include "Platform/Core/Math/Transform.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFRepresentationPrimitives.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFRepresentationStyle.h"

#include <vector>

template <typename PrimitiveType>
struct TBFRepresentationGroup
{
	FTransform Transform;
	int32 StyleIndex = 0;
	std::vector<PrimitiveType> Primitives;
};

struct FBFRepresentationContent
{
	std::vector<TBFRepresentationGroup<FBFRepresentationLine>> LineGroups;
	std::vector<TBFRepresentationGroup<FBFRepresentationPoint>> PointGroups;
	std::vector<FBFRepresentationStyle> Styles;
};
