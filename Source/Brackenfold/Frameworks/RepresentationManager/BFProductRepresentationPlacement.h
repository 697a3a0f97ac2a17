// FBFProductRepresentationPlacement: one placement of a building whose product representations
// are pushed, with the spatial graph of the placement (all depths).
#pragma once

#include "Source/Brackenfold/Utils/Spatial/BFSpatialGraph.h"

class UBFBuildingPlacementData;

struct FBFProductRepresentationPlacement
{
	UBFBuildingPlacementData* Placement = nullptr;
	FBFSpatialGraph SpatialGraph;
};
