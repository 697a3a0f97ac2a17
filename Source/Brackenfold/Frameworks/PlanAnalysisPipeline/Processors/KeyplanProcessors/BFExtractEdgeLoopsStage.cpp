#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFExtractEdgeLoopsStage.h"

#include "Platform/Tasks/ParallelFor.h"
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
	// traced set. When the loops were walked over half-edges added in twins, a half-edge's siblings
	// are the records in its pair of slots and each one's loop is listed by slot, so nothing is
	// hashed; otherwise they are found by key. Marks every loop it reaches in Reached, by slot.
	void GatherGroup(FSetElementId Start, const FBFHalfEdgeSet& HalfEdges, const FBFTracedLoopSet& Traced, bool bBySlot,
		std::vector<bool>& Reached, std::vector<FSetElementId>& Members)
	{
		Members.clear();
		const auto Reach = [&Members, &Reached](FSetElementId Loop) {
			if (!Reached[static_cast<std::size_t>(Loop.AsInteger())])
			{
				Members.push_back(Loop);
				Reached[static_cast<std::size_t>(Loop.AsInteger())] = true;
			}
		};
		Reach(Start);
		for (std::size_t Next = 0; Next < Members.size(); ++Next)
		{
			if (bBySlot)
			{
				for (const int32 Slot : Traced.GetWalkedSlots(Members[Next]))
				{
					const int32 First = Slot & ~1;
					for (const int32 Sibling : {First, First + 1})
					{
						const FSetElementId Neighbour = Traced.LoopByHalfEdge.FindBySlot(Sibling);
						if (Neighbour.IsValidId())
						{
							Reach(Neighbour);
						}
					}
				}
				continue;
			}
			for (const FBFHalfEdgeKey& HalfEdge : Traced.Loops[Members[Next]].Key.HalfEdges)
			{
				HalfEdges.ForEachSibling(HalfEdge.Edge.GetVertexPair(), [&](const FBFHalfEdgeKey& Sibling) {
					if (const FSetElementId* Neighbour = Traced.LoopByHalfEdge.Find(Sibling))
					{
						Reach(*Neighbour);
					}
				});
			}
		}
	}

	// The loop's area as FBFPlanarEdgeLoop::GetArea gives it, without caching it in the loop.
	float AreaOf(const FBFPlanarEdgeLoop& Loop, const FBFPlanarGraph& Graph)
	{
		if (Loop.Area >= 0.0f)
		{
			return Loop.Area;
		}
		std::vector<std::vector<FVector2D>> Rings(1);
		std::vector<FVector2D>& Points = Rings.front();
		Points.reserve(Loop.Key.HalfEdges.size());
		for (const FBFHalfEdgeKey& HalfEdge : Loop.Key.HalfEdges)
		{
			Points.push_back(Graph.GetPoint(HalfEdge.GetTail()));
		}
		return BFUtils2D::CalculateAreaWithHoles(Rings);
	}

	// The component of the members: the largest loop becomes the outer one (ties keep the earlier),
	// its area cached; the rest, copied from the traced set, are the faces.
	FBFLoopComponent MakeComponent(const std::vector<FSetElementId>& Members, const FBFPlanarEdgeLoopSet& Loops, const std::vector<float>& Areas)
	{
		FBFLoopComponent Component;
		float BestArea = -1.0f;
		std::optional<std::size_t> Best;
		for (std::size_t Index = 0; Index < Members.size(); ++Index)
		{
			const float Area = Areas[static_cast<std::size_t>(Members[Index].AsInteger())];
			if (Area > BestArea)
			{
				BestArea = Area;
				Best = Index;
			}
		}
		Component.Loops.reserve(Members.size() - (Best ? 1 : 0));
		for (std::size_t Index = 0; Index < Members.size(); ++Index)
		{
			if (Index == Best)
			{
				Component.Outer = Loops[Members[Index]];
				Component.Outer.Area = BestArea;
			}
			else
			{
				Component.Loops.push_back(Loops[Members[Index]]);
			}
		}
		for (const FBFPlanarEdgeLoop& Loop : Component.Loops)
		{
			if (Loop.Bounds.bIsValid)
			{
				Component.Bounds += Loop.Bounds;
			}
		}
		Component.bFinalized = true;
		return Component;
	}
}

bool FBFExtractEdgeLoopsStage::Execute(UBFBaseDataObject*)
{
	if (!Data->bTopologyChanged)
	{
		return true;
	}
	// The face tree's nodes view the components.
	Data->ComponentTree->Children.clear();
	Data->LoopComponents.Reset();
	const FBFPlanarGraph& Graph = Data->GetCurrentInputSet().Graph;
	const FBFTracedLoopSet& Traced = Data->TracedLoops;
	const FBFPlanarEdgeLoopSet& Loops = Traced.Loops;
	Data->LoopComponents.BeginTraced(Loops);
	const bool bBySlot = Data->HalfEdges.HasTwinSlots() && Traced.IsWalkedOver(Data->HalfEdges);
	// Every loop's area, by slot: each reads only its own loop and the graph.
	const int32 Slots = Loops.GetMaxIndex();
	std::vector<float> Areas(static_cast<std::size_t>(Slots), -1.0f);
	ParallelFor("ParallelFor Task", Slots, 64, [&](int32 Slot) {
		if (Loops.IsValidId(FSetElementId(Slot)))
		{
			Areas[static_cast<std::size_t>(Slot)] = AreaOf(Loops[FSetElementId(Slot)], Graph);
		}
	});
	// The loops already in a component, by slot.
	std::vector<bool> Reached(static_cast<std::size_t>(Slots), false);
	std::vector<FSetElementId> Members;
	for (auto Loop = Loops.CreateConstIterator(); Loop; ++Loop)
	{
		if (Reached[static_cast<std::size_t>(Loop.GetId().AsInteger())])
		{
			continue;
		}
		GatherGroup(Loop.GetId(), Data->HalfEdges, Traced, bBySlot, Reached, Members);
		Data->LoopComponents.AddTracedComponent(MakeComponent(Members, Loops, Areas), Members);
	}
	return true;
}
