// The unsupported nodes of seeded random load paths: every node that no chain of carried links
// joins to a level-0 column, wall or column-to-foundation connector, and no other, in the order
// the graph holds its nodes. The expected set comes from a plain recursive walk of the links.
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFConnectedInstanceGraph.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFConnectedInstanceNode.h"
#include "tests/Source/Brackenfold/Gravity/GravityTestSupport.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

using namespace BF::BuildingAnalysis;

namespace
{
// A node already in the set ends the walk, which is what stops it on a cycle: if A carries B and B
// carries A, the second visit to A returns at once.
void Reach(const FConnectedInstanceNode* Node, std::set<const FConnectedInstanceNode*>& Reached)
{
	if (!Reached.insert(Node).second)
	{
		return;
	}
	for (const FConnectedInstanceNodeRef& Carried : Node->GetCarries())
	{
		Reach(Carried.get(), Reached);
	}
}

// The walk starts from level 0 alone, so a column on level 1 counts as supported only if something
// below reaches it. The result follows Graph.Nodes, since the set itself is ordered by pointer.
std::vector<const FConnectedInstanceNode*> ExpectedUnsupported(const FConnectedInstanceGraph& Graph)
{
	std::set<const FConnectedInstanceNode*> Reached;
	for (const auto& [InstanceId, Node] : Graph.NodesByInstanceId[0])
	{
		if (Node->bIsAccumulator || Node->GetRole() == EBFStructuralRole::ColumnToFoundationConnector)
		{
			Reach(Node.get(), Reached);
		}
	}
	std::vector<const FConnectedInstanceNode*> Unsupported;
	for (const FConnectedInstanceNodeRef& Node : Graph.Nodes)
	{
		if (!Reached.contains(Node.get()))
		{
			Unsupported.push_back(Node.get());
		}
	}
	return Unsupported;
}
}

TEST(UnsupportedNodes, RandomLoadPathsLeaveExactlyTheNodesNoSupportReaches)
{
	const EBFStructuralRole Roles[] = {EBFStructuralRole::Column, EBFStructuralRole::PrimaryBeam, EBFStructuralRole::SecondaryBeam,
		EBFStructuralRole::StructuralTopping, EBFStructuralRole::BeamToColumnConnector, EBFStructuralRole::ColumnToFoundationConnector};
	for (uint32 Seed = 1; Seed <= 8; ++Seed)
	{
		// The seed fixes the generator's output, but the standard leaves the distributions to the
		// library, so a failing seed repeats with the same standard library.
		std::mt19937 Random(Seed);
		// Both bounds are inclusive, hence the minus one: six roles give 0 to 5.
		std::uniform_int_distribution<int32> Role(0, static_cast<int32>(std::size(Roles)) - 1);
		std::uniform_real_distribution<double> Place(0.0, 3000.0);
		std::vector<GravityTest::FTestLevel> Levels(3);
		FConnectedInstanceGraph Graph;
		for (int32 Level = 0; Level < 3; ++Level)
		{
			for (int32 Index = 0; Index < 40; ++Index)
			{
				const FVector2D At(Place(Random), Place(Random));
				Levels[Level].Add(GravityTest::MakeInstance(Roles[Role(Random)], {At, At + FVector2D(100, 0)}));
			}
			Graph.AddLevel(Level, FGuid(0, 0, 0, static_cast<uint32>(Level + 1)), Levels[Level].Instances);
		}
		// Random links, cycles and repeated links among them; about half the nodes carry something.
		std::uniform_int_distribution<std::size_t> Pick(0, Graph.Nodes.size() - 1);
		for (std::size_t Count = 0; Count < Graph.Nodes.size(); ++Count)
		{
			const FConnectedInstanceNodeRef& Support = Graph.Nodes[Pick(Random)];
			const FConnectedInstanceNodeRef& Supported = Graph.Nodes[Pick(Random)];
			// A draw that picks the same node twice is dropped, so there can be fewer links than
			// nodes.
			if (Support != Supported)
			{
				FConnectedInstanceNode::Connect(Support, Supported);
			}
		}
		Graph.FindUnsupportedNodes();
		std::vector<const FConnectedInstanceNode*> Found;
		for (const FConnectedInstanceNodeRef& Node : Graph.UnsupportedNodes)
		{
			Found.push_back(Node.get());
		}
		const std::vector<const FConnectedInstanceNode*> Expected = ExpectedUnsupported(Graph);
		// These two bounds keep the comparison meaningful: a search that returned nothing, or the
		// whole graph, could not pass.
		EXPECT_FALSE(Expected.empty()) << "seed " << Seed;
		EXPECT_LT(Expected.size(), Graph.Nodes.size()) << "seed " << Seed;
		// Comparing vectors checks the order as well as the members.
		EXPECT_EQ(Found, Expected) << "seed " << Seed;
	}
}
