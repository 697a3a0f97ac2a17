// Two rooms whose node ids were searched out so that their spaces share a topology hash, beside the
// corridor plan: through moves, topology changes, deletions and a redraw, each room keeps its own
// space object, type and outline, as rooms with distinct hashes do.
#include "CorridorPlanFixture.h"

#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Data/Structures/BFSpaceData.h"
#include "Source/Brackenfold/Utils/Analysis/BFAnalysisHashes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <unordered_map>
#include <vector>

namespace
{
	using FCorners = std::array<FGuid, 4>;

	FCorners RoomCorners(uint32 Family, uint32 Key)
	{
		return {FGuid(Family, Key, 0, 0x77u), FGuid(Family, Key, 1, 0x77u), FGuid(Family, Key, 2, 0x77u), FGuid(Family, Key, 3, 0x77u)};
	}

	FCorners RoomCorners(uint32 Key) { return RoomCorners(0x5EA4C40u, Key); }

	uint32 RoomHash(const FCorners& Corners)
	{
		return BF::BuildingAnalysis::HashSpaceLoops({std::vector<FGuid>(Corners.begin(), Corners.end())});
	}

	// The first two corner sets, in key order, whose square rooms share a topology hash.
	std::pair<FCorners, FCorners> CollidingRooms()
	{
		std::unordered_map<uint32, uint32> KeyByHash;
		for (uint32 Key = 1;; ++Key)
		{
			const auto [Earlier, bNew] = KeyByHash.emplace(RoomHash(RoomCorners(Key)), Key);
			if (!bNew)
			{
				return {RoomCorners(Earlier->second), RoomCorners(Key)};
			}
		}
	}

	class SharedTopologyHash : public FCorridorPlanFixture
	{
	protected:
		SharedTopologyHash()
		{
			Office = AddSpaceType(200, "office");
			Corridor = AddSpaceType(201, "corridor");
			std::tie(CornersA, CornersB) = CollidingRooms();
		}

		// A closed spatial polyline, 400 square, at the x given, with the node ids given.
		UBFPolyLineData* AddRoom(uint32 Number, double X, const FCorners& Corners)
		{
			UBFPolyLineData* Room = AddPolyline(Number, UBFSpatialPolylineRole::StaticClass(), true, {});
			const std::array<FVector2D, 4> Points{FVector2D(X, 0), FVector2D(X + 400, 0), FVector2D(X + 400, 400), FVector2D(X, 400)};
			for (std::size_t Index = 0; Index < Corners.size(); ++Index)
			{
				UBFNodeData* Node = NewObject<UBFNodeData>(Room);
				Node->SetObjectId(Corners[Index]);
				Project->RegisterCreatedObject(Node);
				Node->SetNodeCoords(Points[Index]);
				Room->AddNode(Node);
			}
			return Room;
		}

		void RemoveRoom(UBFPolyLineData* Room)
		{
			KeyPlan->KeyplanItems.Remove(Room);
			Room->MarkForDeletion();
		}

		void RunSpaces() { RunPipeline<FBFSpacesPipelineManager>(); }

		// The spaces whose outer loop lies in the x range, in the key plan's order.
		std::vector<UBFSpaceData*> SpacesWithin(double MinX, double MaxX) const
		{
			std::vector<UBFSpaceData*> Found;
			for (UBFSpaceData* Space : KeyPlan->Spaces)
			{
				if (!Space->EdgeLoops.empty() && std::all_of(Space->EdgeLoops[0].Points.begin(), Space->EdgeLoops[0].Points.end(),
													[&](const FVector2D& Point) { return Point.X >= MinX && Point.X <= MaxX; }))
				{
					Found.push_back(Space);
				}
			}
			return Found;
		}

		// The one space on the room at the x given, with the room's nodes and area; null otherwise.
		UBFSpaceData* SpaceOfRoom(double X, const FCorners& Corners, float Area = 160000.0f) const
		{
			const std::vector<UBFSpaceData*> Found = SpacesWithin(X - 1, X + 401);
			if (Found.size() != 1)
			{
				ADD_FAILURE() << Found.size() << " spaces on the room at x = " << X;
				return nullptr;
			}
			UBFSpaceData* Space = Found.front();
			std::vector<FGuid> Nodes = Space->Nodes;
			std::vector<FGuid> Expected(Corners.begin(), Corners.end());
			std::sort(Nodes.begin(), Nodes.end());
			std::sort(Expected.begin(), Expected.end());
			EXPECT_EQ(Nodes, Expected) << "the nodes of the space on the room at x = " << X;
			EXPECT_FLOAT_EQ(Space->Area, Area) << "the room at x = " << X;
			return Space;
		}

		// Every space shows a different outline: none doubles another.
		void ExpectDistinctOutlines() const
		{
			for (std::size_t First = 0; First < KeyPlan->Spaces.size(); ++First)
			{
				for (std::size_t Second = First + 1; Second < KeyPlan->Spaces.size(); ++Second)
				{
					EXPECT_NE(KeyPlan->Spaces[First]->Nodes, KeyPlan->Spaces[Second]->Nodes) << "spaces " << First << " and " << Second;
				}
			}
		}

		static constexpr double XA = 3000;
		static constexpr double XB = 3600;
		static constexpr double XD = 4200;
		FCorners CornersA;
		FCorners CornersB;
		UBFSpaceTypeData* Office = nullptr;
		UBFSpaceTypeData* Corridor = nullptr;
	};

	TEST_F(SharedTopologyHash, EachRoomKeepsItsOwnSpaceThroughMovesTopologyChangesDeletionsAndARedraw)
	{
		ASSERT_EQ(RoomHash(CornersA), RoomHash(CornersB));
		ASSERT_NE(CornersA, CornersB);
		UBFPolyLineData* RoomA = AddRoom(100, XA, CornersA);
		UBFPolyLineData* RoomB = AddRoom(110, XB, CornersB);
		RunSpaces();
		ASSERT_EQ(KeyPlan->Spaces.size(), 9u) << "the corridor plan's seven and the two rooms";
		UBFSpaceData* SpaceA = SpaceOfRoom(XA, CornersA);
		UBFSpaceData* SpaceB = SpaceOfRoom(XB, CornersB);
		ASSERT_TRUE(SpaceA != nullptr && SpaceB != nullptr);
		EXPECT_NE(SpaceA, SpaceB);
		EXPECT_EQ(SpaceA->TopologyHash, SpaceB->TopologyHash);
		SpaceA->SetSpaceType(Office);
		SpaceB->SetSpaceType(Corridor);
		const FGuid IdA = SpaceA->GetObjectId();
		const FGuid IdB = SpaceB->GetObjectId();
		float MovedAreaB = 160000.0f;

		const auto ExpectBoth = [&](const char* Step) {
			SCOPED_TRACE(Step);
			UBFSpaceData* NowA = SpaceOfRoom(XA, CornersA);
			UBFSpaceData* NowB = SpaceOfRoom(XB, CornersB, MovedAreaB);
			ASSERT_TRUE(NowA != nullptr && NowB != nullptr);
			EXPECT_EQ(NowA->GetObjectId(), IdA);
			EXPECT_EQ(NowB->GetObjectId(), IdB);
			EXPECT_EQ(NowA->GetSpaceType(), Office);
			EXPECT_EQ(NowB->GetSpaceType(), Corridor);
			ExpectDistinctOutlines();
		};

		// Moving a corner of room B refreshes its space from its own room, not from room A.
		NodeOf(RoomB, 2)->SetNodeCoords(FVector2D(XB + 400, 420));
		MovedAreaB = 164000.0f;
		RunSpaces();
		ExpectBoth("a pure move");

		// A new room elsewhere changes the topology: both stay, and the new room gets its space.
		UBFPolyLineData* RoomD = AddRoom(120, XD, RoomCorners(0xD00Du, 1));
		RunSpaces();
		ASSERT_EQ(KeyPlan->Spaces.size(), 10u);
		ExpectBoth("a room added elsewhere");

		// Room B goes: its space goes with it, room A's stays as it was.
		RemoveRoom(RoomB);
		RunSpaces();
		ASSERT_EQ(KeyPlan->Spaces.size(), 9u);
		EXPECT_TRUE(SpacesWithin(XB - 1, XB + 401).empty());
		UBFSpaceData* OnlyA = SpaceOfRoom(XA, CornersA);
		ASSERT_NE(OnlyA, nullptr);
		EXPECT_EQ(OnlyA->GetObjectId(), IdA);
		EXPECT_EQ(OnlyA->GetSpaceType(), Office);

		// Room B drawn again with the same nodes: a new space of its own beside room A's.
		RemoveRoom(RoomD);
		UBFPolyLineData* RoomBAgain = AddRoom(130, XB, CornersB);
		RunSpaces();
		ASSERT_EQ(KeyPlan->Spaces.size(), 9u);
		UBFSpaceData* Again = SpaceOfRoom(XB, CornersB);
		ASSERT_NE(Again, nullptr);
		EXPECT_NE(Again->GetObjectId(), IdA);
		EXPECT_NE(Again->GetObjectId(), IdB);
		EXPECT_EQ(SpaceOfRoom(XA, CornersA)->GetObjectId(), IdA);
		ExpectDistinctOutlines();

		// Both rooms go: both spaces go, none is left behind.
		RemoveRoom(RoomA);
		RemoveRoom(RoomBAgain);
		RunSpaces();
		EXPECT_EQ(KeyPlan->Spaces.size(), 7u);
		EXPECT_TRUE(SpacesWithin(XA - 1, XB + 401).empty());
	}
}
