// The representation manager actor's drawing lists, rebuilt with the instance groups and drawn
// every frame: line and point groups, each with its representation's transform, and text labels.
#pragma once

#include "Platform/Core/Math/Transform.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFRepresentationPrimitives.h"

#include <vector>

struct FBFRepresentationLineGroup
{
	FTransform Transform;
	std::vector<FBFRepresentationLine> Lines;
};

struct FBFRepresentationPointGroup
{
	FTransform Transform;
	std::vector<FBFRepresentationPoint> Points;
};

struct FBFRepresentationLabel
{
	FTransform Transform;
	// The label's position among all entries gathered in the rebuild; ties of Id keep this order.
	int32 Index = 0;
	FBFRepresentationText Label;
};
