// FBFWallSegmentNode: one wall base line of a level's connection index and the wall instances
// drawn along it in the same direction.
#pragma once

#include "Platform/Core/Math/Vector2D.h"

#include <vector>

struct FBFProductInstance;

struct FBFWallSegmentNode
{
	// The plan positions of the first wall added to the node.
	std::vector<FVector2D> Points;
	std::vector<FBFProductInstance*> Instances;
};

// The name the structural products stages know the wall line node by.
using FBFElementLineNode = FBFWallSegmentNode;
