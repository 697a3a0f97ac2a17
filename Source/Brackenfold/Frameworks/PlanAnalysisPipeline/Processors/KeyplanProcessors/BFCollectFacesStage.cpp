#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFCollectFacesStage.h"

#include "Platform/Tasks/ParallelFor.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFKeyplanAnalysisData.h"
#include "Source/Brackenfold/Utils/Geometry/BFEdgeLoopContains.h"

#include <iterator>
#include <memory>
#include <vector>

namespace
{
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

	// The regions of one component: each inner loop with the outer loops of the children it holds
	// (the last holding loop wins; a child no loop holds is dropped).
	void AppendRegions(const FBFFaceTreeNode& Node, const FBFKeyplanAnalysisData& Data, std::vector<std::vector<FBFPlanarEdgeLoop>>& OutRegions)
	{
		const std::vector<FBFPlanarEdgeLoop>& Loops = Node.Face.Loops;
		// Each loop's holes, kept by address and copied once, into the region.
		std::vector<std::vector<const FBFPlanarEdgeLoop*>> Holes(Node.Children.empty() ? 0 : Loops.size());
		for (const std::shared_ptr<FBFFaceTreeNode>& Child : Node.Children)
		{
			const FBFPlanarEdgeLoop& ChildOuter = Child->Face.Outer;
			int32 Holder = -1;
			for (std::size_t Index = 0; Index < Loops.size(); ++Index)
			{
				if (BoundsStrictlyInside(ChildOuter.Bounds, Loops[Index].Bounds) && BFKeyplanUtils::EdgeLoopContains(Loops[Index], ChildOuter, Data))
				{
					Holder = static_cast<int32>(Index);
				}
			}
			if (Holder >= 0)
			{
				Holes[static_cast<std::size_t>(Holder)].push_back(&ChildOuter);
			}
		}
		for (std::size_t Index = 0; Index < Loops.size(); ++Index)
		{
			std::vector<FBFPlanarEdgeLoop>& Region = OutRegions.emplace_back();
			if (Holes.empty())
			{
				Region.push_back(Loops[Index]);
				continue;
			}
			Region.reserve(1 + Holes[Index].size());
			Region.push_back(Loops[Index]);
			for (const FBFPlanarEdgeLoop* Hole : Holes[Index])
			{
				Region.push_back(*Hole);
			}
		}
	}
}

bool FBFCollectFacesStage::Execute(UBFBaseDataObject*)
{
	if (!Data->bTopologyChanged)
	{
		return true;
	}
	Data->Regions.clear();
	std::vector<const FBFFaceTreeNode*> Nodes;
	for (const std::shared_ptr<FBFFaceTreeNode>& Child : Data->ComponentTree->Children)
	{
		CollectDescendants(Child, Nodes);
	}
	// Each node's regions read only the plan and the tree, so they are found in parallel and
	// appended in node order.
	std::vector<std::vector<std::vector<FBFPlanarEdgeLoop>>> NodeRegions(Nodes.size());
	ParallelFor("ParallelFor Task", static_cast<int32>(Nodes.size()), 16, [&](int32 Index) {
		AppendRegions(*Nodes[static_cast<std::size_t>(Index)], *Data, NodeRegions[static_cast<std::size_t>(Index)]);
	});
	std::size_t Count = 0;
	for (const std::vector<std::vector<FBFPlanarEdgeLoop>>& Regions : NodeRegions)
	{
		Count += Regions.size();
	}
	Data->Regions.reserve(Count);
	for (std::vector<std::vector<FBFPlanarEdgeLoop>>& Regions : NodeRegions)
	{
		std::move(Regions.begin(), Regions.end(), std::back_inserter(Data->Regions));
	}
	return true;
}
