#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFExtractEdgeLoopsStage.h"

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFKeyplanAnalysisData.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"

#include <cstddef>
#include <optional>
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

	// The loop's area as FBFPlanarEdgeLoop::GetArea gives it, without caching it in the loop; Rings
	// is a buffer kept from loop to loop.
	float AreaOf(const FBFPlanarEdgeLoop& Loop, const FBFPlanarGraph& Graph, std::vector<std::vector<FVector2D>>& Rings)
	{
		if (Loop.Area >= 0.0f)
		{
			return Loop.Area;
		}
		Rings.resize(1);
		std::vector<FVector2D>& Points = Rings.front();
		Points.clear();
		for (const FBFHalfEdgeKey& HalfEdge : Loop.Key.HalfEdges)
		{
			Points.push_back(Graph.GetPoint(HalfEdge.GetTail()));
		}
		return BFUtils2D::CalculateAreaWithHoles(Rings);
	}

	// The largest loop becomes the outer one (ties keep the earlier), its area cached; the rest are
	// the faces.
	void Finalize(FBFLoopComponent& Component, const FBFPlanarGraph& Graph, std::vector<std::vector<FVector2D>>& Rings)
	{
		float BestArea = -1.0f;
		std::optional<std::size_t> Best;
		for (std::size_t Index = 0; Index < Component.Loops.size(); ++Index)
		{
			const float Area = AreaOf(Component.Loops[Index], Graph, Rings);
			if (Area > BestArea)
			{
				BestArea = Area;
				Best = Index;
			}
		}
		if (Best)
		{
			const auto Outer = Component.Loops.begin() + static_cast<std::ptrdiff_t>(*Best);
			Component.Outer = std::move(*Outer);
			Component.Outer.Area = BestArea;
			Component.Loops.erase(Outer);
		}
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
	// Each loop goes into one component, under its own key.
	Data->LoopComponents.ComponentByLoopKey.Reserve(Loops.Num());
	// The loops already in a component, by slot.
	std::vector<bool> Reached(static_cast<std::size_t>(Loops.GetMaxIndex()), false);
	std::vector<std::vector<FVector2D>> Rings;
	for (auto Loop = Loops.CreateConstIterator(); Loop; ++Loop)
	{
		if (Reached[static_cast<std::size_t>(Loop.GetId().AsInteger())])
		{
			continue;
		}
		FBFLoopComponent Component;
		Component.Loops = GatherGroup(Loop.GetId(), Data->HalfEdges, Data->TracedLoops, Reached);
		Finalize(Component, Graph, Rings);
		Data->LoopComponents.AddComponent(std::move(Component));
	}
	return true;
}
