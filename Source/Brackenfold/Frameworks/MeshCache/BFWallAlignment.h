// EBFWallAlignment: how a wall or band lies against its polyline, with M a node's offset direction:
// Inner from the node to node - M * thickness, Centre node +- M * thickness / 2, Outer from
// node + M * thickness to the node.
#pragma once

#include "Platform/Core/CoreTypes.h"

enum class EBFWallAlignment : uint8
{
	Inner = 1,
	Centre = 2,
	Outer = 4,
};
