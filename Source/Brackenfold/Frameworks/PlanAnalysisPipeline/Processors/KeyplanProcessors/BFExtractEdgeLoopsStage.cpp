#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFExtractEdgeLoopsStage.h"

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFKeyplanAnalysisData.h"

#include <unordered_set>
#include <vector>

namespace
{
	// Adds the loops that share a full edge with a loop of the group; whether any was added.
	bool ExpandOnce(FBFPlanarEdgeLoopSet& Group, const FBFHalfEdgeSet& HalfEdges, const FBFTracedLoopSet& Traced)
	{
		std::vector<const FBFEdgeLoopKey*> Keys;
		for (const FBFPlanarEdgeLoop& Loop : Group)
		{
			Keys.push_back(&Loop.Key);
		}
		// Each neighbour once, however many edges it shares: a copy per shared edge grows with the
		// square of a long outline.
		std::vector<const FBFPlanarEdgeLoop*> Found;
		std::unordered_set<const FBFPlanarEdgeLoop*> Seen;
		for (const FBFEdgeLoopKey* Key : Keys)
		{
			for (const FBFHalfEdgeKey& HalfEdge : Key->HalfEdges)
			{
				const std::vector<FBFHalfEdgeKey>* Siblings = HalfEdges.HalfEdgesByFullEdge.Find(HalfEdge.Edge.GetVertexPair());
				if (Siblings == nullptr)
				{
					continue;
				}
				for (const FBFHalfEdgeKey& Sibling : *Siblings)
				{
					const FBFPlanarEdgeLoop* Neighbour = Traced.FindLoop(Sibling);
					if (Neighbour != nullptr && Seen.insert(Neighbour).second && !Group.Contains(Neighbour->Key))
					{
						Found.push_back(Neighbour);
					}
				}
			}
		}
		bool bAdded = false;
		for (const FBFPlanarEdgeLoop* Loop : Found)
		{
			bool bKnown = false;
			Group.Add(*Loop, &bKnown);
			bAdded |= !bKnown;
		}
		return bAdded;
	}

	// The largest loop becomes the outer one (ties keep the earlier); the rest are the faces.
	void Finalize(FBFLoopComponent& Component, const FBFPlanarGraph& Graph)
	{
		float BestArea = -1.0f;
		for (const FBFPlanarEdgeLoop& Loop : Component.Loops)
		{
			FBFPlanarEdgeLoop Copy = Loop;
			const float Area = Copy.GetArea(Graph);
			if (Area > BestArea)
			{
				BestArea = Area;
				Component.Outer = std::move(Copy);
			}
		}
		std::erase_if(Component.Loops, [&Component](const FBFPlanarEdgeLoop& Loop) { return Loop.Key == Component.Outer.Key; });
		for (const FBFPlanarEdgeLoop& Loop : Component.Loops)
		{
			if (Loop.Bounds.bIsValid)
			{
				Component.Bounds += Loop.Bounds;
			}
		}
		Component.bFinalized = true;
	}
}

bool FBFExtractEdgeLoopsStage::Execute(UBFBaseDataObject*)
{
	if (!Data->bTopologyChanged)
	{
		return true;
	}
	Data->LoopComponents.Reset();
	const FBFPlanarGraph& Graph = Data->GetCurrentInputSet().Graph;
	for (const FBFPlanarEdgeLoop& Loop : Data->TracedLoops.Loops)
	{
		if (Data->LoopComponents.Contains(Loop.Key))
		{
			continue;
		}
		FBFPlanarEdgeLoopSet Group;
		Group.Add(Loop);
		while (ExpandOnce(Group, Data->HalfEdges, Data->TracedLoops))
		{
		}
		FBFLoopComponent Component;
		for (const FBFPlanarEdgeLoop& Member : Group)
		{
			Component.Loops.push_back(Member);
		}
		Finalize(Component, Graph);
		Data->LoopComponents.AddComponent(Component);
	}
	return true;
}
