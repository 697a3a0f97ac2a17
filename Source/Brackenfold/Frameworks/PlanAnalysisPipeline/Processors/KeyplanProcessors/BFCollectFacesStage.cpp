#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFCollectFacesStage.h"

#include "Platform/Tasks/ParallelFor.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFKeyplanAnalysisData.h"
#include "Source/Brackenfold/Utils/Geometry/BFBoxGrid.h"
#include "Source/Brackenfold/Utils/Geometry/BFEdgeLoopContains.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
	// Above this many loop-child pairs, a component's loops are searched through a grid.
	constexpr std::size_t MaxScannedPairs = 256;

	// The node, then its descendants, depth first in child order.
	void CollectDescendants(const std::shared_ptr<FBFFaceTreeNode>& Node, std::vector<const FBFFaceTreeNode*>& OutNodes)
	{
		OutNodes.push_back(Node.get());
		for (const std::shared_ptr<FBFFaceTreeNode>& Child : Node->Children)
		{
			CollectDescendants(Child, OutNodes);
		}
	}

	bool BoundsStrictlyInside(const FBox2D& Inner, const FBox2D& Outer)
	{
		return Inner.Min.X > Outer.Min.X && Inner.Min.X < Outer.Max.X && Inner.Max.X > Outer.Min.X && Inner.Max.X < Outer.Max.X
			&& Inner.Min.Y > Outer.Min.Y && Inner.Min.Y < Outer.Max.Y && Inner.Max.Y > Outer.Min.Y && Inner.Max.Y < Outer.Max.Y;
	}

	// The holes of one component's loops: loop L's are Holes[Starts[L]] up to Holes[Starts[L + 1]],
	// in child order.
	struct FLoopHoles
	{
		std::vector<int32> Starts;
		std::vector<const FBFPlanarEdgeLoop*> Holes;
	};

	// Each child's outer loop goes to the last of the node's loops that holds it; a child no loop
	// holds is dropped. Only a loop whose box meets the child's can hold it, so a large component
	// asks a grid of its loops' boxes, which answers ascending.
	FLoopHoles FindHoles(const FBFFaceTreeNode& Node, const FBFKeyplanAnalysisData& Data)
	{
		const std::vector<FBFPlanarEdgeLoop>& Loops = Node.Face.Loops;
		const std::vector<std::shared_ptr<FBFFaceTreeNode>>& Children = Node.Children;
		const auto Holds = [&](int32 Loop, const FBFPlanarEdgeLoop& ChildOuter) {
			const FBFPlanarEdgeLoop& Candidate = Loops[static_cast<std::size_t>(Loop)];
			return BoundsStrictlyInside(ChildOuter.Bounds, Candidate.Bounds) && BFKeyplanUtils::EdgeLoopContains(Candidate, ChildOuter, Data);
		};
		std::vector<int32> Holders(Children.size(), INDEX_NONE);
		if (Loops.size() * Children.size() <= MaxScannedPairs)
		{
			for (std::size_t Child = 0; Child < Children.size(); ++Child)
			{
				for (int32 Loop = 0; Loop < static_cast<int32>(Loops.size()); ++Loop)
				{
					Holders[Child] = Holds(Loop, Children[Child]->Face.Outer) ? Loop : Holders[Child];
				}
			}
		}
		else
		{
			std::vector<FBox2D> Bounds;
			Bounds.reserve(Loops.size());
			for (const FBFPlanarEdgeLoop& Loop : Loops)
			{
				Bounds.push_back(Loop.Bounds);
			}
			const FBFBoxGrid Grid(Bounds);
			ParallelFor("ParallelFor Task", static_cast<int32>(Children.size()), 16, [&](int32 Child) {
				const FBFPlanarEdgeLoop& ChildOuter = Children[static_cast<std::size_t>(Child)]->Face.Outer;
				int32& Holder = Holders[static_cast<std::size_t>(Child)];
				for (const int32 Loop : Grid.Query(ChildOuter.Bounds))
				{
					Holder = Holds(Loop, ChildOuter) ? Loop : Holder;
				}
			});
		}
		FLoopHoles Result;
		Result.Starts.assign(Loops.size() + 1, 0);
		for (const int32 Holder : Holders)
		{
			Result.Starts[static_cast<std::size_t>(Holder + 1)] += Holder >= 0 ? 1 : 0;
		}
		for (std::size_t Loop = 0; Loop < Loops.size(); ++Loop)
		{
			Result.Starts[Loop + 1] += Result.Starts[Loop];
		}
		Result.Holes.resize(static_cast<std::size_t>(Result.Starts.back()));
		std::vector<int32> Next(Result.Starts.begin(), Result.Starts.end() - 1);
		for (std::size_t Child = 0; Child < Children.size(); ++Child)
		{
			if (Holders[Child] >= 0)
			{
				Result.Holes[static_cast<std::size_t>(Next[static_cast<std::size_t>(Holders[Child])]++)] = &Children[Child]->Face.Outer;
			}
		}
		return Result;
	}
}

bool FBFCollectFacesStage::Execute(UBFBaseDataObject*)
{
	if (!Data->bTopologyChanged)
	{
		return true;
	}
	std::vector<const FBFFaceTreeNode*> Nodes;
	for (const std::shared_ptr<FBFFaceTreeNode>& Child : Data->ComponentTree->Children)
	{
		CollectDescendants(Child, Nodes);
	}
	// A region per loop, node by node in that order: a node's regions start at its first loop's.
	std::vector<int32> FirstRegion(Nodes.size() + 1, 0);
	for (std::size_t Node = 0; Node < Nodes.size(); ++Node)
	{
		FirstRegion[Node + 1] = FirstRegion[Node] + static_cast<int32>(Nodes[Node]->Face.Loops.size());
	}
	// The holes read only the plan and the tree, and each region is written in its own slot, so both
	// are found in parallel.
	std::vector<FLoopHoles> Holes(Nodes.size());
	ParallelFor("ParallelFor Task", static_cast<int32>(Nodes.size()), 16, [&](int32 Node) {
		if (!Nodes[static_cast<std::size_t>(Node)]->Children.empty())
		{
			Holes[static_cast<std::size_t>(Node)] = FindHoles(*Nodes[static_cast<std::size_t>(Node)], *Data);
		}
	});
	// The last run's regions keep their room: each is written over in place, so a rerun of a large
	// plan neither allocates nor touches fresh memory for what it rewrites.
	Data->Regions.resize(static_cast<std::size_t>(FirstRegion.back()));
	ParallelFor("ParallelFor Task", FirstRegion.back(), 64, [&](int32 Region) {
		const std::size_t Node = static_cast<std::size_t>(std::upper_bound(FirstRegion.begin(), FirstRegion.end(), Region) - FirstRegion.begin() - 1);
		const std::size_t Loop = static_cast<std::size_t>(Region - FirstRegion[Node]);
		std::vector<FBFPlanarEdgeLoop>& Loops = Data->Regions[static_cast<std::size_t>(Region)];
		const FLoopHoles& NodeHoles = Holes[Node];
		const int32 First = NodeHoles.Starts.empty() ? 0 : NodeHoles.Starts[Loop];
		const int32 Last = NodeHoles.Starts.empty() ? 0 : NodeHoles.Starts[Loop + 1];
		Loops.resize(static_cast<std::size_t>(1 + Last - First));
		Loops[0] = Nodes[Node]->Face.Loops[Loop];
		for (int32 Hole = First; Hole < Last; ++Hole)
		{
			Loops[static_cast<std::size_t>(1 + Hole - First)] = *NodeHoles.Holes[static_cast<std::size_t>(Hole)];
		}
	});
	return true;
}
