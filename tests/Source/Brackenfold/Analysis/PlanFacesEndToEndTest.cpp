// Two rooms side by side, drawn as two polylines whose shared corners lie a little apart, and an
// island in the first room: the simplified plan merges the near corners, the calculated spaces find
// each room's polyline as owner, and the face tree puts the island under the rooms.
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFSpacesAnalysisData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Keyplan/BFCalculatedSpace.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Keyplan/BFFaceTreeNode.h"
#include "tests/Source/Brackenfold/Analysis/FaceFigures.h"

#include <gtest/gtest.h>

namespace
{
const FGuid RoomA(0xA, 0, 0, 0), RoomB(0xB, 0, 0, 0), Island(0x1, 0, 0, 0);

FGuid Corner(const FGuid& Owner, uint32 Index)
{
	return FGuid(Owner.A, Index, 0xC0, 0);
}

struct FTwoRoomsAndAnIsland
{
	FBFSpacesAnalysisData Data;

	FTwoRoomsAndAnIsland()
	{
		AddPolyline(RoomA, {{0, 0}, {100, 0}, {100, 100}, {0, 100}});
		// Its first and last corners lie within a unit of room A's second and third.
		AddPolyline(RoomB, {{100.4, 0.3}, {200, 0}, {200, 100}, {99.7, 100.2}});
		AddPolyline(Island, {{20, 20}, {40, 20}, {40, 40}, {20, 40}});
	}

	void AddPolyline(const FGuid& Owner, const std::vector<FVector2D>& Corners)
	{
		FBFPlanarGraph& Graph = Data.GetCurrentInputSet().Graph;
		for (uint32 Index = 0; Index < Corners.size(); ++Index)
		{
			const FGuid Id = Corner(Owner, Index);
			Graph.VertexIds.Add(Id);
			Graph.AddVertex(Id, Corners[Index]);
			Graph.VertexOwners.Add(Id, Owner);
			++Graph.OwnerVertexCounts.FindOrAdd(Owner, 0);
		}
	}

	FBFCalculatedSpace Space(const std::vector<std::vector<FGuid>>& Perimeters) const
	{
		FBFCalculatedSpace Result;
		Result.Perimeters = Perimeters;
		Result.Calculate(Data);
		return Result;
	}
};
}

TEST(PlanFacesEndToEnd, TwoRoomsAndAnIsland)
{
	FTwoRoomsAndAnIsland Plan;
	const FBFPlanarGraph& Graph = Plan.Data.GetCurrentInputSet().Graph;
	for (const FGuid& Id : Graph.VertexIds)
	{
		Plan.Data.SimplifiedPlan.MergeNode(Id, Graph.VertexPoints);
	}
	FBFSimplifiedPlan& Simplified = Plan.Data.SimplifiedPlan;
	EXPECT_EQ(Simplified.Positions.size(), 10u);
	EXPECT_EQ(Simplified.ResolveVertex(Corner(RoomB, 0)), Corner(RoomA, 1));
	EXPECT_EQ(Simplified.ResolveVertex(Corner(RoomB, 3)), Corner(RoomA, 2));
	EXPECT_EQ(Simplified.Vertices.FindChecked(Corner(RoomA, 1)).MergedNodeIds, std::vector<FGuid>{Corner(RoomB, 0)});

	const std::vector<FGuid> RoomALoop = {Corner(RoomA, 0), Corner(RoomA, 1), Corner(RoomA, 2), Corner(RoomA, 3)};
	const std::vector<FGuid> RoomBLoop = {Corner(RoomA, 1), Corner(RoomB, 1), Corner(RoomB, 2), Corner(RoomA, 2)};
	const std::vector<FGuid> IslandLoop = {Corner(Island, 0), Corner(Island, 1), Corner(Island, 2), Corner(Island, 3)};

	const FBFCalculatedSpace First = Plan.Space({RoomALoop});
	EXPECT_EQ(First.OwnerId, RoomA);
	EXPECT_EQ(First.NodeIds.Num(), 6) << "room A's corners and the two of room B merged into them";
	const FBFCalculatedSpace Second = Plan.Space({RoomBLoop});
	EXPECT_EQ(Second.OwnerId, RoomB);
	EXPECT_EQ(Plan.Space({IslandLoop}).OwnerId, Island);
	const FBFCalculatedSpace WithHole = Plan.Space({RoomALoop, IslandLoop});
	EXPECT_EQ(WithHole.OwnerId, FGuid());
	EXPECT_EQ(WithHole.NodeIds.Num(), 10);

	// The rooms form one piece whose outline runs around both; the island is a piece of its own.
	const FBFLoopComponent Rooms = FaceFigures::MakeFaceThrough(
		Graph, {Corner(RoomA, 0), Corner(RoomA, 1), Corner(RoomB, 1), Corner(RoomB, 2), Corner(RoomA, 2), Corner(RoomA, 3)});
	const FBFLoopComponent IslandFace = FaceFigures::MakeFaceThrough(Graph, IslandLoop);
	BFKeyplanUtils::InsertFace(Plan.Data, IslandFace);
	BFKeyplanUtils::InsertFace(Plan.Data, Rooms);
	const FBFFaceTreeNode& Root = *Plan.Data.ComponentTree;
	ASSERT_EQ(Root.Children.size(), 1u);
	const FBFFaceTreeNode& RoomsNode = *Root.Children[0];
	EXPECT_EQ(RoomsNode.Face.Outer.Key, Rooms.Outer.Key);
	ASSERT_EQ(RoomsNode.Children.size(), 1u);
	EXPECT_EQ(RoomsNode.Children[0]->Face.Outer.Key, IslandFace.Outer.Key);
	EXPECT_EQ(RoomsNode.Children[0]->Parent.lock().get(), &RoomsNode);
}
