#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFExtractEdgeLoopsStage.h"

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFKeyplanAnalysisData.h"

#include <utility>
#include <vector>

namespace
{
	// The loops reached from Start through shared full edges, Start first, then in the order a
	// breadth-first walk meets them: each loop's neighbours in the order of its half-edges and of
	// their siblings. Traced loops never share a half-edge, so a loop is known by its slot in the
	// traced set, found through any of its half-edges, and no loop key is hashed. Marks every loop
	// it reaches in Reached, by slot.
	std::vector<FBFPlanarEdgeLoop> GatherGroup(
		FSetElementId Start, const FBFHalfEdgeSet& HalfEdges, const FBFTracedLoopSet& Traced, std::vector<bool>& Reached)
	{
		std::vector<FSetElementId> Members;
		const auto Reach = [&Members, &Reached](FSetElementId Loop) {
			Members.push_back(Loop);
			Reached[static_cast<std::size_t>(Loop.AsInteger())] = true;
		};
		Reach(Start);
		for (std::size_t Next = 0; Next < Members.size(); ++Next)
		{
			for (const FBFHalfEdgeKey& HalfEdge : Traced.Loops[Members[Next]].Key.HalfEdges)
			{
				const std::vector<FBFHalfEdgeKey>* Siblings = HalfEdges.HalfEdgesByFullEdge.Find(HalfEdge.Edge.GetVertexPair());
				if (Siblings == nullptr)
				{
					continue;
				}
				for (const FBFHalfEdgeKey& Sibling : *Siblings)
				{
					const FSetElementId* Neighbour = Traced.LoopByHalfEdge.Find(Sibling);
					if (Neighbour != nullptr && !Reached[static_cast<std::size_t>(Neighbour->AsInteger())])
					{
						Reach(*Neighbour);
					}
				}
			}
		}
		std::vector<FBFPlanarEdgeLoop> Loops;
		Loops.reserve(Members.size());
		for (const FSetElementId Member : Members)
		{
			Loops.push_back(Traced.Loops[Member]);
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
	const FBFPlanarEdgeLoopSet& Loops = Data->TracedLoops.Loops;
	// The loops already in a component, by slot.
	std::vector<bool> Reached(static_cast<std::size_t>(Loops.GetMaxIndex()), false);
	for (auto Loop = Loops.CreateConstIterator(); Loop; ++Loop)
	{
		if (Reached[static_cast<std::size_t>(Loop.GetId().AsInteger())])
		{
			continue;
		}
		FBFLoopComponent Component;
		Component.Loops = GatherGroup(Loop.GetId(), Data->HalfEdges, Data->TracedLoops, Reached);
		Finalize(Component, Graph);
		Data->LoopComponents.AddComponent(std::move(Component));
	}
	return true;
}
