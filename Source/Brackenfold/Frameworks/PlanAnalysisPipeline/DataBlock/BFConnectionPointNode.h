// FBFConnectionPointNode: a plan point of a level's connection index where product instances end,
// with the instances that end there and those whose footprint passes through it.
#pragma once

#include "Platform/Core/Math/Vector2D.h"

#include <vector>

struct FBFProductInstance;

struct FBFConnectionPointNode
{
	FVector2D Point;
	// Instances with a plan position within 1 unit of Point, in the order they were added; an
	// instance with two positions there is listed twice.
	std::vector<FBFProductInstance*> EndInstances;
	// Instances whose footprint touches Point without ending there.
	std::vector<FBFProductInstance*> PassingInstances;
};

// The name the structural products stages know the point node by.
using FBFElementPointNode = FBFConnectionPointNode;
