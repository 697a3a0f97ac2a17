/*
 * Checks how a calculated space turns its perimeters of node ids into a full node set and an
 * owner, and how equality and the hash treat those perimeters. The owner tests feed nodes into a
 * small plan, merge them into the simplified plan, and then calculate spaces from perimeters given
 * as plain indexes. The order matters: a node added after the merge is known to the graph but not
 * to the simplified plan. The last test needs no plan, since it compares perimeters alone.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFSpacesAnalysisData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Keyplan/BFCalculatedSpace.h"
#include "Source/Brackenfold/Utils/Analysis/BFAnalysisHashes.h"
#include "tests/Source/Brackenfold/Analysis/AnalysisTestSupport.h"
#include "tests/Support/RecordedReports.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
FGuid Node(uint32 Index)
{
	return FGuid(0xC0DE, Index, 0, 0);
}

FGuid Owner(uint32 Index)
{
	return FGuid(0x0A, Index, 0, 0);
}

// A plan graph whose nodes 1..n stand 10 apart on a line, except those placed beside another
// (within one unit, so that the simplified plan merges them), with their owners.
struct FSpacePlan
{
	FBFSpacesAnalysisData Data;

	void AddNode(uint32 Index, const FGuid& NodeOwner = FGuid(), const FVector2D* Beside = nullptr)
	{
		FBFPlanarGraph& Graph = Data.GetCurrentInputSet().Graph;
		Graph.VertexIds.Add(Node(Index));
		// A node beside (10, 0) lands at (10.5, 0) whatever its index, while node 3 on its own
		// would stand at (30, 0).
		Graph.AddVertex(Node(Index), Beside ? *Beside + FVector2D(0.5, 0) : FVector2D(10.0 * Index, 0));
		// Nodes without an owner get no entry in either map, so an owner's count covers exactly
		// the nodes that name it.
		if (NodeOwner.IsValid())
		{
			Graph.VertexOwners.Add(Node(Index), NodeOwner);
			++Graph.OwnerVertexCounts.FindOrAdd(NodeOwner, 0);
		}
	}

	void Simplify()
	{
		for (const FGuid& Id : Data.GetCurrentInputSet().Graph.VertexIds)
		{
			Data.SimplifiedPlan.MergeNode(Id, Data.GetCurrentInputSet().Graph.VertexPoints);
		}
	}

	FBFCalculatedSpace Calculate(const std::vector<std::vector<uint32>>& Perimeters)
	{
		FBFCalculatedSpace Space;
		for (const std::vector<uint32>& Perimeter : Perimeters)
		{
			// The reference points into the perimeter list and is filled before the next
			// emplace_back could move the lists.
			std::vector<FGuid>& Ids = Space.Perimeters.emplace_back();
			std::transform(Perimeter.begin(), Perimeter.end(), std::back_inserter(Ids), Node);
		}
		Space.Calculate(Data);
		return Space;
	}
};

std::vector<FGuid> SortedNodeIds(const FBFCalculatedSpace& Space)
{
	std::vector<FGuid> Ids(Space.NodeIds.begin(), Space.NodeIds.end());
	// Node() puts the index into B, so this gives index order whatever order the set iterates in.
	std::sort(Ids.begin(), Ids.end(), [](const FGuid& A, const FGuid& B) { return A.B < B.B; });
	return Ids;
}
}

TEST(CalculatedSpace, TheOwnerIsTheLargestOneWhoseNodesAreAllOnTheSinglePerimeter)
{
	FSpacePlan Plan;
	for (uint32 Index = 1; Index <= 4; ++Index)
	{
		Plan.AddNode(Index, Owner(1));
	}
	Plan.AddNode(5, Owner(2));
	Plan.AddNode(6, Owner(2));
	Plan.AddNode(7, Owner(3));
	Plan.AddNode(8, Owner(3));
	Plan.AddNode(9);
	Plan.Simplify();

	struct FCase
	{
		const char* Name;
		std::vector<std::vector<uint32>> Perimeters;
		FGuid Expected;
	};
	// Owner 1 has four nodes, owners 2 and 3 have two each. In {5, 6, 1, 2} owner 2 has 2 of 2
	// nodes present but owner 1 only 2 of 4, so owner 2 wins.
	const FCase Cases[] = {
		{"all of one owner", {{1, 2, 3, 4}}, Owner(1)},
		{"one node off the perimeter", {{1, 2, 3, 9}}, FGuid()},
		{"two full owners: the larger, met second", {{5, 6, 1, 2, 3, 4}}, Owner(1)},
		{"two full owners of equal size: the first met", {{7, 8, 5, 6}}, Owner(3)},
		{"one full owner beside a partial one", {{5, 6, 1, 2}}, Owner(2)},
		{"nodes without owners", {{9}}, FGuid()},
		{"two perimeters", {{1, 2, 3, 4}, {5, 6}}, FGuid()},
	};
	for (const FCase& Case : Cases)
	{
		const FBFCalculatedSpace Space = Plan.Calculate(Case.Perimeters);
		EXPECT_EQ(Space.OwnerId, Case.Expected) << Case.Name;
		EXPECT_TRUE(Space.bCalculated) << Case.Name;
	}
	// A second perimeter rules out an owner but not the gathering of nodes: 4 + 2 = 6.
	EXPECT_EQ(Plan.Calculate({{1, 2, 3, 4}, {5, 6}}).NodeIds.Num(), 6);
}

TEST(CalculatedSpace, NodeIdsHoldTheMergedNodesAndAnOwnerCountsOncePerPerimeterNode)
{
	FSpacePlan Plan;
	const FVector2D NodeOnePoint(10, 0);
	const FVector2D NodeTwoPoint(20, 0);
	Plan.AddNode(1, Owner(1));
	Plan.AddNode(2, Owner(2));
	// Merged into node 1 and node 2: owner 3 has a node at each, owner 1 two nodes at one.
	Plan.AddNode(3, Owner(3), &NodeOnePoint);
	Plan.AddNode(4, Owner(3), &NodeTwoPoint);
	Plan.AddNode(5, Owner(1), &NodeOnePoint);
	Plan.Simplify();

	// Owner 3 has both of its nodes here, one at each perimeter node. Owner 1 also has two, but
	// both sit at node 1 and count once, so it reaches 1 of 2; counted twice, it would tie with
	// owner 3.
	const FBFCalculatedSpace Space = Plan.Calculate({{1, 2}});
	EXPECT_EQ(SortedNodeIds(Space), (std::vector<FGuid>{Node(1), Node(2), Node(3), Node(4), Node(5)}));
	EXPECT_EQ(Space.OwnerId, Owner(3));
}

TEST(CalculatedSpace, ANodeMissingFromTheSimplifiedPlanIsReportedAndCountsAlone)
{
	FSpacePlan Plan;
	Plan.AddNode(1, Owner(1));
	Plan.AddNode(2, Owner(1));
	Plan.Simplify();
	// Added after Simplify, so the graph knows the node and its owner while the simplified plan
	// lacks it.
	Plan.AddNode(3, Owner(2));

	FBFRecordedReports Reports;
	const FBFCalculatedSpace Space = Plan.Calculate({{3}});
	const std::vector<std::string> Texts = Reports.Take();
	ASSERT_EQ(Texts.size(), 1u);
	EXPECT_NE(Texts[0].find("Perimeter node ID is missing from the simplified plan"), std::string::npos) << Texts[0];
	EXPECT_EQ(SortedNodeIds(Space), std::vector<FGuid>{Node(3)});
	EXPECT_EQ(Space.OwnerId, Owner(2));
}

TEST(CalculatedSpace, AnEarlierOwnerStaysWhenNoneIsFound)
{
	FSpacePlan Plan;
	Plan.AddNode(1);
	Plan.Simplify();
	FBFCalculatedSpace Space;
	Space.OwnerId = Owner(7);
	// Two perimeters give no owner, and the single one further down holds a node without an owner.
	// Neither result may overwrite the owner set before.
	Space.Perimeters = {{Node(1)}, {Node(1)}};
	Space.Calculate(Plan.Data);
	EXPECT_EQ(Space.OwnerId, Owner(7));
	Space.Perimeters = {{Node(1)}};
	Space.Calculate(Plan.Data);
	EXPECT_EQ(Space.OwnerId, Owner(7));
}

TEST(CalculatedSpace, EqualityFollowsTheOrderAndTheHashIgnoresStartAndDirection)
{
	auto SpaceOf = [](std::vector<std::vector<uint32>> Perimeters) {
		FBFCalculatedSpace Space;
		for (const std::vector<uint32>& Perimeter : Perimeters)
		{
			std::vector<FGuid>& Ids = Space.Perimeters.emplace_back();
			std::transform(Perimeter.begin(), Perimeter.end(), std::back_inserter(Ids), Node);
		}
		return Space;
	};
	const FBFCalculatedSpace Space = SpaceOf({{1, 2, 3, 4}, {5, 6, 7}, {8, 9, 10}});
	// The id and the owner take no part in equality.
	FBFCalculatedSpace Renamed = Space;
	Renamed.Id = FBFDataObjectKey(FGuid(1, 2, 3, 4));
	Renamed.OwnerId = Owner(1);
	EXPECT_EQ(Space, Renamed);

	// The same loop started at node 3, then loops run backwards, then the two holes in the other
	// order.
	const FBFCalculatedSpace Rotated = SpaceOf({{3, 4, 1, 2}, {5, 6, 7}, {8, 9, 10}});
	const FBFCalculatedSpace Reversed = SpaceOf({{4, 3, 2, 1}, {7, 6, 5}, {8, 9, 10}});
	const FBFCalculatedSpace HolesSwapped = SpaceOf({{1, 2, 3, 4}, {8, 9, 10}, {5, 6, 7}});
	for (const FBFCalculatedSpace* Other : {&Rotated, &Reversed, &HolesSwapped})
	{
		EXPECT_FALSE(*Other == Space);
		EXPECT_EQ(GetTypeHash(*Other), GetTypeHash(Space));
	}

	// Outer loop first, then the holes' loop hashes in ascending order, chained.
	using BF::BuildingAnalysis::HashNodeLoop;
	std::vector<uint32> Holes = {HashNodeLoop(Space.Perimeters[1]), HashNodeLoop(Space.Perimeters[2])};
	std::sort(Holes.begin(), Holes.end());
	const uint32 Expected = AnalysisOracle::Lookup2Combine(
		AnalysisOracle::Lookup2Combine(HashNodeLoop(Space.Perimeters[0]), Holes[0]), Holes[1]);
	EXPECT_EQ(GetTypeHash(Space), Expected);
	EXPECT_EQ(GetTypeHash(SpaceOf({})), 0u);
	// An empty outer loop gives 0 even when a hole follows it.
	EXPECT_EQ(GetTypeHash(SpaceOf({{}, {5, 6, 7}})), 0u);

	TSet<FBFCalculatedSpace> Set;
	Set.Add(Space);
	Set.Add(Renamed);
	Set.Add(Rotated);
	// Space and Renamed are equal and take one entry. Rotated has the same hash but is unequal, so
	// it takes a second.
	EXPECT_EQ(Set.Num(), 2);
}
