/*
 * Stores loop components and finds the component of a loop from its key. A loop is listed either
 * by key or by its id in a bound traced set, and Find tries the keys first, so a keyed entry wins.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFLoopComponentSet.h"

#include <utility>

void FBFLoopComponentIndex::BindTraced(const FBFPlanarEdgeLoopSet& InTraced)
{
	// Only a pointer is kept, so the traced set must outlive the binding. The table is sized now:
	// Find returns null for a loop whose later id lies beyond it.
	Traced = &InTraced;
	ByTracedId.assign(static_cast<std::size_t>(InTraced.GetMaxIndex()), INDEX_NONE);
}

void FBFLoopComponentIndex::Empty()
{
	Traced = nullptr;
	ByTracedId.clear();
	ByKey.Empty();
}

const int32* FBFLoopComponentIndex::Find(const FBFEdgeLoopKey& Key) const
{
	if (const int32* Listed = ByKey.Find(Key))
	{
		return Listed;
	}
	if (Traced == nullptr)
	{
		return nullptr;
	}
	const FSetElementId Loop = Traced->FindId(Key);
	if (!Loop.IsValidId() || static_cast<std::size_t>(Loop.AsInteger()) >= ByTracedId.size())
	{
		return nullptr;
	}
	const int32& Component = ByTracedId[static_cast<std::size_t>(Loop.AsInteger())];
	// Points into ByTracedId, so it is good only until the next BindTraced or Empty.
	return Component != INDEX_NONE ? &Component : nullptr;
}

void FBFLoopComponentSet::AddComponent(FBFLoopComponent Component)
{
	const int32 Index = static_cast<int32>(Components.size());
	const FBFLoopComponent& Added = Components.emplace_back(std::move(Component));
	for (const FBFPlanarEdgeLoop& Loop : Added.Loops)
	{
		ComponentByLoopKey.Add(Loop.Key, Index);
	}
	ComponentByLoopKey.Add(Added.Outer.Key, Index);
}

void FBFLoopComponentSet::AddTracedComponent(FBFLoopComponent Component, std::span<const FSetElementId> Members)
{
	const int32 Index = static_cast<int32>(Components.size());
	const FBFLoopComponent& Added = Components.emplace_back(std::move(Component));
	for (const FSetElementId Member : Members)
	{
		ComponentByLoopKey.AddTraced(Member, Index);
	}
	// A component without an outer loop (no loop had an area) lists the empty key, as AddComponent.
	if (Added.Outer.Key.HalfEdges.empty())
	{
		ComponentByLoopKey.Add(Added.Outer.Key, Index);
	}
}

// Drops the traced binding too; BindTraced must run again before Find can see traced loops.
void FBFLoopComponentSet::Reset()
{
	Components.clear();
	ComponentByLoopKey.Empty();
}
