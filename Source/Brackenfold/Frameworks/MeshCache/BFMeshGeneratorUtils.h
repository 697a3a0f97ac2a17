// BFMeshGeneratorUtils: what the mesh generators read from the data objects.
#pragma once

#include "Source/Brackenfold/Frameworks/MeshCache/BFNodeChainPoint.h"

#include <vector>

class IBFHasSpatialData;

namespace BFMeshGeneratorUtils
{
	// The polyline's nodes in order with their ids: a node repeated back to back counts once and a
	// closed chain does not repeat its first node at the end. Empty without nodes.
	[[nodiscard]] std::vector<FBFNodeChainPoint> GatherNodeChain(IBFHasSpatialData* Polyline);
}
