#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFLoopComponentSet.h"

void FBFLoopComponentSet::AddComponent(const FBFLoopComponent& Component)
{
	const int32 Index = static_cast<int32>(Components.size());
	Components.push_back(Component);
	for (const FBFPlanarEdgeLoop& Loop : Component.Loops)
	{
		ComponentByLoopKey.Add(Loop.Key, Index);
	}
	ComponentByLoopKey.Add(Component.Outer.Key, Index);
}

void FBFLoopComponentSet::Reset()
{
	Components.clear();
	ComponentByLoopKey.Empty();
}
