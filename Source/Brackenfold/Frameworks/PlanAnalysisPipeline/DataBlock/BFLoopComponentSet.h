// FBFLoopComponentSet: the connected pieces of a key plan's loops, and the piece of each loop.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFLoopComponent.h"

#include <vector>

struct FBFLoopComponentSet
{
	// Appends the component and maps its loops' and its outer loop's keys to it.
	void AddComponent(FBFLoopComponent Component);
	void Reset();

	[[nodiscard]] bool Contains(const FBFEdgeLoopKey& Key) const { return ComponentByLoopKey.Contains(Key); }

	std::vector<FBFLoopComponent> Components;
	// The component's index in Components.
	TMap<FBFEdgeLoopKey, int32> ComponentByLoopKey;
};
