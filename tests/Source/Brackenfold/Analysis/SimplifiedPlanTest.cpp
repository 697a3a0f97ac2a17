/*
 * Feeds points one at a time into a simplified plan and checks which nodes become vertices and
 * which join an earlier one. MergeAll numbers the points from 1 in input order and merges them in
 * that order, which matters because the earliest vertex within reach wins. A node that stays
 * becomes a representative with a position and a vertex; one that joins is recorded under its
 * vertex and in NodeToVertex. The tests then look nodes up by id with ResolveVertex, or points
 * with FindRepresentative.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Keyplan/BFSimplifiedPlan.h"
#include "tests/Support/RecordedReports.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace
{
FGuid NodeId(uint32 Index)
{
	return FGuid(0x5EED, Index, 0, 0);
}

// Merges nodes 1..n at the given points, in order.
FBFSimplifiedPlan MergeAll(const std::vector<FVector2D>& Points)
{
	// MergeNode looks a node's position up here by id; a node missing from the map is reported and
	// not merged.
	TMap<FGuid, FVector2D> NodePositions;
	for (std::size_t Index = 0; Index < Points.size(); ++Index)
	{
		NodePositions.Add(NodeId(static_cast<uint32>(Index) + 1), Points[Index]);
	}
	FBFSimplifiedPlan Plan;
	for (std::size_t Index = 0; Index < Points.size(); ++Index)
	{
		Plan.MergeNode(NodeId(static_cast<uint32>(Index) + 1), NodePositions);
	}
	return Plan;
}

// Lists the nodes that kept a vertex, in the order they were merged; nodes that joined another
// have no entry in Positions.
std::vector<FGuid> RepresentativeIds(const FBFSimplifiedPlan& Plan)
{
	std::vector<FGuid> Ids;
	for (const FBFPlanNodePosition& Position : Plan.Positions)
	{
		Ids.push_back(Position.NodeId);
	}
	return Ids;
}
}

TEST(SimplifiedPlan, MergesANodeIntoTheFirstRepresentativeCloserThanOneUnit)
{
	// Node 3 is 0.6 from node 2 but 1.2 from node 1. Node 2 has already joined node 1 and no
	// longer attracts others, so merges don't chain and node 3 stays on its own.
	const FBFSimplifiedPlan Plan = MergeAll({{0, 0}, {0.6, 0}, {1.2, 0}});
	EXPECT_EQ(RepresentativeIds(Plan), (std::vector<FGuid>{NodeId(1), NodeId(3)}));
	EXPECT_EQ(Plan.Vertices.Num(), 2);
	EXPECT_EQ(Plan.Vertices.FindChecked(NodeId(1)).MergedNodeIds, std::vector<FGuid>{NodeId(2)});
	EXPECT_TRUE(Plan.Vertices.FindChecked(NodeId(3)).MergedNodeIds.empty());
	// Only merged nodes have an entry; ResolveVertex returns any other id here unchanged.
	EXPECT_EQ(Plan.NodeToVertex.Num(), 1);
	EXPECT_EQ(Plan.ResolveVertex(NodeId(2)), NodeId(1));
	EXPECT_EQ(Plan.ResolveVertex(NodeId(3)), NodeId(3));
}

TEST(SimplifiedPlan, MergesOnlyBelowOneUnit)
{
	struct FCase
	{
		FVector2D Second;
		bool bMerged;
	};
	// The limit is strict and measured as straight distance: (0.6, 0.8) is exactly 1 away and
	// stays, while (-0.7, 0.7) is about 0.99 away and merges.
	const FCase Cases[] = {{{1, 0}, false}, {{0, -1}, false}, {{0.6, 0.8}, false}, {{0.999, 0}, true}, {{-0.7, 0.7}, true}};
	for (const FCase& Case : Cases)
	{
		const FBFSimplifiedPlan Plan = MergeAll({{0, 0}, Case.Second});
		EXPECT_EQ(Plan.Positions.size(), Case.bMerged ? 1u : 2u) << Case.Second.ToString();
	}
}

TEST(SimplifiedPlan, TheFirstRepresentativeWinsOverANearerLaterOne)
{
	// The third point is 0.9 from node 1 and 0.6 from node 2, yet it joins node 1.
	const FBFSimplifiedPlan Plan = MergeAll({{0, 0}, {1.5, 0}, {0.9, 0}});
	EXPECT_EQ(RepresentativeIds(Plan), (std::vector<FGuid>{NodeId(1), NodeId(2)}));
	EXPECT_EQ(Plan.ResolveVertex(NodeId(3)), NodeId(1));
}

TEST(SimplifiedPlan, TheGridGivesTheScansAnswer)
{
	std::mt19937 Random(7);
	// The range spans zero, so lookups at negative coordinates are covered too, and 400 points on
	// 40 by 40 units leave room for both hits and misses.
	std::uniform_real_distribution<double> Coordinate(-20.0, 20.0);
	std::vector<FVector2D> Points;
	for (int32 Index = 0; Index < 400; ++Index)
	{
		Points.emplace_back(Coordinate(Random), Coordinate(Random));
	}
	const FBFSimplifiedPlan Plan = MergeAll(Points);
	for (int32 Query = 0; Query < 2000; ++Query)
	{
		const FVector2D Point(Coordinate(Random), Coordinate(Random));
		ASSERT_EQ(Plan.FindRepresentative(Point), Plan.FindRepresentativeByScan(Point)) << Point.ToString();
	}
}

TEST(SimplifiedPlan, ANodeWithoutAPositionIsReportedAndLeftOut)
{
	// Has to exist before the merge to catch its report.
	FBFRecordedReports Reports;
	FBFSimplifiedPlan Plan;
	Plan.MergeNode(NodeId(1), {});
	EXPECT_EQ(Reports.Take().size(), 1u);
	EXPECT_TRUE(Plan.Positions.empty());
	EXPECT_EQ(Plan.Vertices.Num(), 0);
}

TEST(SimplifiedPlan, ACopyMergesOnItsOwnAndClearKeepsTheBuiltFlag)
{
	FBFSimplifiedPlan Plan = MergeAll({{0, 0}, {5, 5}});
	Plan.bBuilt = true;
	FBFSimplifiedPlan Copy = Plan;
	// The map holds node 9 alone: the copy brings the positions of the earlier nodes itself. Node
	// 9 is 0.5 from node 2 and joins it in the copy, while the source plan stays unchanged.
	Copy.MergeNode(NodeId(9), TMap<FGuid, FVector2D>{{NodeId(9), FVector2D(5.5, 5)}});
	EXPECT_EQ(Copy.Vertices.FindChecked(NodeId(2)).MergedNodeIds, std::vector<FGuid>{NodeId(9)});
	EXPECT_TRUE(Plan.Vertices.FindChecked(NodeId(2)).MergedNodeIds.empty());

	// Clear empties the vertices, the positions and the point lookup, so (0, 0), where node 1 was,
	// finds nothing. bBuilt is left for the caller to reset.
	Plan.Clear();
	EXPECT_TRUE(Plan.bBuilt);
	EXPECT_TRUE(Plan.Positions.empty());
	EXPECT_EQ(Plan.Vertices.Num(), 0);
	EXPECT_EQ(Plan.FindRepresentative({0, 0}), INDEX_NONE);
}
