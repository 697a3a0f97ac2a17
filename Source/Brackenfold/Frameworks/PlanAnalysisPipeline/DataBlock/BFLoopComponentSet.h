// FBFLoopComponentSet: the connected pieces of a key plan's loops, and the piece of each loop.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFLoopComponent.h"
#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFPlanarEdgeLoop.h"

#include <span>
#include <vector>

// The component of each loop, as its index in the components. Components made of traced loops list
// their loops by element id in the traced set, so nothing is hashed until a key is looked up, and
// then it is found through that set, which must stay as it was since; others list them by key.
class FBFLoopComponentIndex
{
public:
	// From now on element ids are those of Traced.
	void BindTraced(const FBFPlanarEdgeLoopSet& Traced);
	void AddTraced(FSetElementId Loop, int32 Component) { ByTracedId[static_cast<std::size_t>(Loop.AsInteger())] = Component; }
	void Add(const FBFEdgeLoopKey& Key, int32 Component) { ByKey.Add(Key, Component); }
	void Empty();

	[[nodiscard]] const int32* Find(const FBFEdgeLoopKey& Key) const;
	[[nodiscard]] bool Contains(const FBFEdgeLoopKey& Key) const { return Find(Key) != nullptr; }

private:
	const FBFPlanarEdgeLoopSet* Traced = nullptr;
	std::vector<int32> ByTracedId;
	TMap<FBFEdgeLoopKey, int32> ByKey;
};

struct FBFLoopComponentSet
{
	// Appends the component and maps its loops' and its outer loop's keys to it.
	void AddComponent(FBFLoopComponent Component);
	// Starts the components made of Traced's loops.
	void BeginTraced(const FBFPlanarEdgeLoopSet& Traced) { ComponentByLoopKey.BindTraced(Traced); }
	// Appends the component whose loops, its outer loop among them, are the traced loops Members.
	void AddTracedComponent(FBFLoopComponent Component, std::span<const FSetElementId> Members);
	void Reset();

	[[nodiscard]] bool Contains(const FBFEdgeLoopKey& Key) const { return ComponentByLoopKey.Contains(Key); }

	std::vector<FBFLoopComponent> Components;
	// The component's index in Components.
	FBFLoopComponentIndex ComponentByLoopKey;
};
