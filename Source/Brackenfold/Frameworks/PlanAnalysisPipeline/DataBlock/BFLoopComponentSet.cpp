#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFLoopComponentSet.h"

#include <utility>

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

void FBFLoopComponentSet::Reset()
{
	Components.clear();
	ComponentByLoopKey.Empty();
}
