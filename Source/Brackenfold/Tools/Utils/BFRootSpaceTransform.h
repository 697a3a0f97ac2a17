// The transform of an object in a spatial root's space, as BFSpatialGraph::GetRootSpaceTransform
// gives it for the root's whole graph, while building only the part of the graph that the walk to
// the object's first node needs.
#pragma once

#include "Platform/Core/Math/Transform.h"

class IBFHasSpatialData;
class UObject;

namespace BFRootSpaceTransform
{
	FTransform Find(IBFHasSpatialData* Root, const UObject* Target);
}
