#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFExtractEdgeLoopsStage.h"

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFKeyplanAnalysisData.h"

#include <vector>

namespace
{
	// The loops reached from Start through shared full edges, Start first, then in the order a
	// breadth-first walk meets them: each loop's neighbours in the order of its half-edges and of
	// their siblings. Traced loops never share a half-edge, so a loop is known by any of its
	// half-edges and no loop key is hashed.
	std::vector<FBFPlanarEdgeLoop> GatherGroup(
		const FBFPlanarEdgeLoop& Start, const FBFHalfEdgeSet& HalfEdges, const FBFTracedLoopSet& Traced)
	{
		std::vector<const FBFPlanarEdgeLoop*> Members;
		TSet<FBFHalfEdgeKey> Reached;
		const auto Reach = [&Members, &Reached](const FBFPlanarEdgeLoop& Loop) {
			Members.push_back(&Loop);
			for (const FBFHalfEdgeKey& HalfEdge : Loop.Key.HalfEdges)
			{
				Reached.Add(HalfEdge);
			}
		};
		Reach(Start);
		for (std::size_t Next = 0; Next < Members.size(); ++Next)
		{
			for (const FBFHalfEdgeKey& HalfEdge : Members[Next]->Key.HalfEdges)
			{
				const std::vector<FBFHalfEdgeKey>* Siblings = HalfEdges.HalfEdgesByFullEdge.Find(HalfEdge.Edge.GetVertexPair());
				if (Siblings == nullptr)
				{
					continue;
				}
				for (const FBFHalfEdgeKey& Sibling : *Siblings)
				{
					if (Reached.Contains(Sibling))
					{
						continue;
					}
					if (const FBFPlanarEdgeLoop* Neighbour = Traced.FindLoop(Sibling))
					{
						Reach(*Neighbour);
					}
				}
			}
		}
		std::vector<FBFPlanarEdgeLoop> Loops;
		Loops.reserve(Members.size());
		for (const FBFPlanarEdgeLoop* Member : Members)
		{
			Loops.push_back(*Member);
		}
		return Loops;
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
		FBFLoopComponent Component;
		Component.Loops = GatherGroup(Loop, Data->HalfEdges, Data->TracedLoops);
		Finalize(Component, Graph);
		Data->LoopComponents.AddComponent(Component);
	}
	return true;
}
