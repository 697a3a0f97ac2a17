// What the mesh caches and the representation manager ask of a built spatial graph: the composed
// transform of one node and the nearest object of a class on the way from a node to the root.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Transform.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialGraph.h"

class UClass;
class UObject;

namespace BFSpatialGraph
{
	// The node's root-space transform, composed depth first from the root; the identity for an
	// empty graph or a node the walk never meets.
	[[nodiscard]] FTransform ComputeNodeTransform(const FBFSpatialGraph& Graph, int32 TargetNodeIndex);
	// The start node's object when it is of the class (or a subclass), else its parent's, up to the
	// root; null from -1, past the root or out of range.
	[[nodiscard]] UObject* FindAncestorOfClass(const FBFSpatialGraph& Graph, int32 StartNodeIndex, const UClass* Class);
	template <typename T> T* FindAncestorOfClass(const FBFSpatialGraph& Graph, int32 StartNodeIndex)
	{
		return static_cast<T*>(FindAncestorOfClass(Graph, StartNodeIndex, T::StaticClass()));
	}
}
