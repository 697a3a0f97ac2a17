// The depth-first walk over the spatial graph and its instances: counting and collecting records,
// the node-coordinate gathering and the node chain of a polyline.
#include "SpatialGraphTestProject.h"

#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFMeshGeneratorUtils.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialCacheResult.h"
#include "Source/Brackenfold/Utils/Spatial/BFSpatialGraph.h"

#include <gtest/gtest.h>

namespace
{
	// Root with A and B, A with C; every object one chain of two nodes.
	struct FSpatialGraphGatherTest : ::testing::Test
	{
		// Must stay the first member, because the initialisers below call Test.Make().
		FBFSpatialGraphTestProject Test;
		UBFGraphTestObject* Root = Test.Make();
		UBFGraphTestObject* A = Test.Make();
		UBFGraphTestObject* B = Test.Make();
		UBFGraphTestObject* C = Test.Make();

		void SetUp() override
		{
			Root->Listed = std::vector<IBFHasSpatialData*>{A, B};
			A->Listed = std::vector<IBFHasSpatialData*>{C};
			double X = 0.0;
			for (UBFGraphTestObject* Object : {Root, A, B, C})
			{
				// The x of a chain tells its owner: 0 for Root, 10 for A, 20 for B and 30 for C.
				// The 1 is the mask that a test below excludes.
				Object->Chains = {{Test.MakeNodes({{X, 0.0}, {X, 1.0}}), 1}};
				X += 10.0;
			}
		}
	};

	TEST_F(FSpatialGraphGatherTest, TheWalkIsDepthFirstAndAFalseVisitEndsItSiblingsToo)
	{
		const FBFSpatialGraph Graph = BFSpatialGraph::Build(Root);
		std::vector<std::pair<int32, int32>> Visits;
		// The two zeros are the node to start from and the depth reported for it.
		EXPECT_TRUE(BFSpatialGraph::WalkDepthFirst(Graph, 0, 0, [&](int32 Node, int32 Depth) {
			Visits.emplace_back(Node, Depth);
			return true;
		}));
		// Nodes [Root, A, B, C]: C is node 3, below A.
		EXPECT_EQ(Visits, (std::vector<std::pair<int32, int32>>{{0, 0}, {1, 1}, {3, 2}, {2, 1}}));

		Visits.clear();
		EXPECT_FALSE(BFSpatialGraph::WalkDepthFirst(Graph, 0, 0, [&](int32 Node, int32 Depth) {
			Visits.emplace_back(Node, Depth);
			// Returning false at C ends the whole walk, not just the branch below A, so B is not
			// visited and the caller gets false.
			return Node != 3;
		}));
		EXPECT_EQ(Visits, (std::vector<std::pair<int32, int32>>{{0, 0}, {1, 1}, {3, 2}}));
	}

	TEST_F(FSpatialGraphGatherTest, RecordsCarryTheirNodesIndexAndTheCountMatchesTheCollected)
	{
		const FBFSpatialGraph Graph = BFSpatialGraph::Build(Root);
		BFSpatialGraph::FQuerySettings Settings;
		Settings.bReserve = true;
		std::vector<FBFSpatialCacheResult> Records;
		BFSpatialGraph::GatherSpatialResults(Graph, Settings, Records);
		ASSERT_EQ(Records.size(), 4u);
		int32 Entries = 0;
		std::vector<int32> Placements;
		for (const FBFSpatialCacheResult& Record : Records)
		{
			Entries += static_cast<int32>(Record.Entries.size());
			Placements.push_back(Record.PlacementIndex);
			EXPECT_EQ(Record.Owner.Get(), Graph.Nodes[Record.PlacementIndex].Object.Get());
		}
		// Records follow the depth-first walk, so C at index 3 comes before B at index 2, although
		// the node list itself is breadth-first.
		EXPECT_EQ(Placements, (std::vector<int32>{0, 1, 3, 2}));
		// The count is of entries summed over the records, not of records.
		EXPECT_EQ(BFSpatialGraph::CountMatches(Graph, Settings), Entries);

		// Every chain carries this mask bit, so nothing is left to count.
		Settings.ExcludeMask = 1;
		EXPECT_EQ(BFSpatialGraph::CountMatches(Graph, Settings), 0);
	}

	TEST_F(FSpatialGraphGatherTest, ResultLimitCutsEachNodesRecords)
	{
		// The root now has two equal chains, so without the limit its node would give more than
		// one record.
		Root->Chains.push_back(Root->Chains.front());
		BFSpatialGraph::FQuerySettings Settings;
		Settings.ResultLimit = 1;
		EXPECT_EQ(BFSpatialGraph::QueryNode(BFSpatialGraph::Build(Root), 0, Settings, FTransform()).size(), 1u);
	}

	TEST_F(FSpatialGraphGatherTest, AGivenGraphIsWalkedUnchanged)
	{
		FBFSpatialGraph Given;
		// This graph leaves out A and C on purpose. Their coordinates, with x at 10 and 30, would
		// show up below if the gathering built a graph of its own from Root.
		Given.Nodes = {FBFSpatialGraphNode{Root, -1, 1, 1}, FBFSpatialGraphNode{B, 0, -1, -1}};
		const std::vector<FBFSpatialGraphNode> Before = Given.Nodes;
		BFSpatialGraph::FGatherParameters Parameters;
		Parameters.Graph = &Given;
		std::vector<FVector2D> Coords;
		BFSpatialGraph::GatherObjects(Root, Coords, -1, Parameters);
		EXPECT_EQ(Coords, (std::vector<FVector2D>{{0, 0}, {0, 1}, {20, 0}, {20, 1}}));
		ASSERT_EQ(Given.Nodes.size(), Before.size());
		EXPECT_EQ(Given.Nodes[1].Object.Get(), B);
	}

	TEST_F(FSpatialGraphGatherTest, NodeChains)
	{
		const std::vector<UBFNodeData*> Square = Test.MakeNodes({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
		UBFPolyLineData* Closed = Test.Make<UBFPolyLineData>();
		for (UBFNodeData* Node : Square)
		{
			Closed->AddNode(Node);
		}
		Closed->SetIsClosed(true);
		// A closed polyline gives each node once, so code that needs the closing segment has to
		// join the last point to the first itself.
		const std::vector<FBFNodeChainPoint> Chain = BFMeshGeneratorUtils::GatherNodeChain(Closed);
		ASSERT_EQ(Chain.size(), 4u) << "the first node is not repeated";
		for (size_t Index = 0; Index < 4; ++Index)
		{
			EXPECT_EQ(Chain[Index].Point, Square[Index]->GetNodeCoords());
			EXPECT_EQ(Chain[Index].NodeId, Square[Index]->GetObjectId());
		}

		UBFGraphTestObject* Doubled = Test.Make();
		// Square[1] comes twice in a row and is kept once, so four nodes give three chain points.
		Doubled->Chains = {{{Square[0], Square[1], Square[1], Square[2]}, 1}};
		EXPECT_EQ(BFMeshGeneratorUtils::GatherNodeChain(Doubled).size(), 3u);

		// An object without chains, a polyline without nodes and a null object all give an empty
		// chain.
		EXPECT_TRUE(BFMeshGeneratorUtils::GatherNodeChain(Test.Make()).empty());
		EXPECT_TRUE(BFMeshGeneratorUtils::GatherNodeChain(Test.Make<UBFPolyLineData>()).empty());
		EXPECT_TRUE(BFMeshGeneratorUtils::GatherNodeChain(nullptr).empty());
	}
} // namespace
