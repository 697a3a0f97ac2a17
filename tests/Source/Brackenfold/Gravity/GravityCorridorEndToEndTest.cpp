// The structural corridor with its decks end to end through the gravity run: its products, then one
// run of the building's gravity pipeline through its manager and the task pump, and the one update
// that reaches the local hub queue: the links of the touching elements, the floors divided among
// the beams and corridor walls that carry them, and the same update in sequence and in another
// process.
//
// What the figures give, by hand: every level's floor is the deck of 2000 by 1200 in three deck
// regions, so its load pieces cover 2,400,000, thin strips along the walls included; the spaces of
// the level above load it, the top level its roof (its own outline). The toppings of levels 0, 1
// and 2 lie at 300, 600 and 900, the sums of the level heights.
//
// As drawn, the partitions end on the bays' outer edges (at x = 1000 on the south edge, at 700 and
// 1400 on the north edge); the edge beams run on across those ends, so the run publishes its links.
#include "tests/Source/Brackenfold/Gravity/GravityCorridorFixture.h"

#include "Source/Brackenfold/Data/BFAppState.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Frameworks/Localhub/BFLocalhubUpdateQueue.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/BFGravityPipelineManager.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFConnectedInstanceNode.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFLocalhubGravityTakeDownGraphUpdate.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFStructuralRoleSet.h"
#include "tests/Dependencies/CaseRandom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace BF::BuildingAnalysis;

namespace
{
using enum EBFStructuralRole;

// Set in the environment of the second process, which prints its update's links and stops.
constexpr const char* ChildVariable = "BF_GRAVITY_CORRIDOR_CHILD";
constexpr const char* LinkPrefix = "gravity-link ";

std::string Describe(const FVector& Point)
{
	char Text[96];
	std::snprintf(Text, sizeof(Text), " (%.17g %.17g %.17g)", Point.X, Point.Y, Point.Z);
	return Text;
}

std::string Describe(const FBFLocalhubStructuralGraphPiece& Piece)
{
	std::string Text = std::to_string(static_cast<int32>(Piece.Type)) + " " + Piece.Id.ToString() + " " + Piece.TributaryAreaItemId.ToString();
	for (const FVector& Point : Piece.LinkPoints)
	{
		Text += Describe(Point);
	}
	for (const std::shared_ptr<FBFLocalhubEdgeLoop>& Hole : Piece.Holes)
	{
		Text += " hole";
		for (const FVector& Point : Hole->Positions)
		{
			Text += Describe(Point);
		}
	}
	return Text;
}

// One line per link, in the update's order, every coordinate to the last bit.
std::vector<std::string> DescribeLinks(const FBFLocalhubGravityTakeDownGraphUpdate& Update)
{
	std::vector<std::string> Lines;
	for (const auto& Link : Update.Links)
	{
		Lines.push_back(Describe(*Link->PieceA) + " | " + Describe(*Link->PieceB));
	}
	return Lines;
}

// The lines this test's run prints in a second process.
std::vector<std::string> LinksOfAnotherProcess()
{
	const testing::TestInfo* Test = testing::UnitTest::GetInstance()->current_test_info();
	const std::string Command = std::string(ChildVariable) + "=1 '" + std::filesystem::read_symlink("/proc/self/exe").string()
		+ "' --gtest_filter=" + Test->test_suite_name() + "." + Test->name() + " 2>/dev/null";
	std::vector<std::string> Lines;
	FILE* Pipe = popen(Command.c_str(), "r");
	if (Pipe == nullptr)
	{
		return Lines;
	}
	std::string Line;
	char Buffer[4096];
	while (std::fgets(Buffer, sizeof(Buffer), Pipe) != nullptr)
	{
		Line += Buffer;
		if (Line.ends_with('\n'))
		{
			Line.pop_back();
			if (Line.starts_with(LinkPrefix))
			{
				Lines.push_back(Line.substr(std::string(LinkPrefix).size()));
			}
			Line.clear();
		}
	}
	pclose(Pipe);
	return Lines;
}

double PlanArea(const std::vector<FVector>& Ring)
{
	std::vector<FVector2D> Points;
	for (const FVector& Point : Ring)
	{
		Points.emplace_back(Point.X, Point.Y);
	}
	return FBFPolygon2D(std::vector<std::vector<FVector2D>>{Points}).GetArea();
}

bool IsFinite(const FVector& Point) { return std::isfinite(Point.X) && std::isfinite(Point.Y) && std::isfinite(Point.Z); }

class GravityCorridorEndToEnd : public FGravityCorridorFixture
{
protected:
	// The products run, then one gravity run of the building; the updates that run queued.
	std::vector<FBFLocalhubUpdateQueue::FGravityUpdate> RunGravity()
	{
		RunStructure();
		FBFLocalhubUpdateQueue::Get().TakeGravityTakeDownGraphUpdates();
		Gravity = FBFGravityPipelineManager::Get().GetOrCreatePipeline(Building, /*bPrune=*/false);
		Gravity->Run(Project);
		RunAllPipelineTasks();
		std::vector<FBFLocalhubUpdateQueue::FGravityUpdate> Updates;
		for (const FBFLocalhubUpdateQueue::FGravityUpdate& Update : FBFLocalhubUpdateQueue::Get().TakeGravityTakeDownGraphUpdates())
		{
			Updates.push_back(Update);
		}
		return Updates;
	}

	// The run's instance of the id, and its level index.
	const FBFProductInstance* FindInstance(const FGuid& Id, int32* OutLevel = nullptr) const
	{
		const std::vector<std::vector<FBFProductInstance*>>& Levels = Gravity->Data.LevelInstances;
		for (std::size_t Level = 0; Level < Levels.size(); ++Level)
		{
			for (const FBFProductInstance* Instance : Levels[Level])
			{
				if (Instance->InstanceId == Id)
				{
					if (OutLevel != nullptr)
					{
						*OutLevel = static_cast<int32>(Level);
					}
					return Instance;
				}
			}
		}
		return nullptr;
	}

	// Whether a chain of supports joins the node to a column or wall of level 0.
	static bool ReachesTheGround(const FConnectedInstanceNodeRef& Start)
	{
		std::set<const FConnectedInstanceNode*> Seen{Start.get()};
		std::deque<FConnectedInstanceNodeRef> Open{Start};
		while (!Open.empty())
		{
			const FConnectedInstanceNodeRef Node = Open.front();
			Open.pop_front();
			if (Node->LevelIndex == 0 && (Node->GetRole() == Column || Node->GetRole() == StructuralWall))
			{
				return true;
			}
			for (const FConnectedInstanceNodeRef& Support : Node->GetSupportedBy())
			{
				if (Seen.insert(Support.get()).second)
				{
					Open.push_back(Support);
				}
			}
		}
		return false;
	}

	std::shared_ptr<FBFGravityPipeline> Gravity;
};
}

// As drawn, the partitions end on the bays' outer edges: each edge beam runs on across those ends
// as one beam between its columns, so every secondary beam on those edges reaches the ground and
// the run publishes its links without an error.
TEST_F(GravityCorridorEndToEnd, AsDrawnTheEdgeBeamsRunAcrossThePartitionEndsAndTheRunPublishes)
{
	const std::vector<FBFLocalhubUpdateQueue::FGravityUpdate> Updates = RunGravity();
	ASSERT_EQ(Updates.size(), 1u);
	EXPECT_FALSE(Updates[0]->Links.empty());
	EXPECT_TRUE(Updates[0]->Messages.empty());
	for (const auto& [SourceId, Errors] : Project->AppState->ErrorList.Errors)
	{
		EXPECT_TRUE(Errors.empty()) << "the project's list holds errors of " << SourceId.ToString();
	}
	int32 EdgeBeams = 0;
	for (const FConnectedInstanceNodeRef& Node : Gravity->Data.Nexus.Nodes)
	{
		const FBFProductInstance* Beam = FindInstance(Node->InstanceId);
		if (Beam == nullptr || Beam->Role != SecondaryBeam)
		{
			continue;
		}
		const std::vector<FVector>& Ends = Beam->GetLogicalPositions();
		const double Y = Ends[0].Y;
		if (Y != 0.0 && Y != 1200.0)
		{
			continue;
		}
		++EdgeBeams;
		EXPECT_FALSE(Node->GetSupportedBy().empty()) << "the beam at y " << Y << " on level " << Node->LevelIndex;
		EXPECT_TRUE(ReachesTheGround(Node)) << "the beam at y " << Y << " on level " << Node->LevelIndex;
		for (const FVector& End : Ends)
		{
			EXPECT_TRUE(End.X != 700.0 && End.X != 1000.0 && End.X != 1400.0) << "no beam ends at a partition's end";
		}
	}
	EXPECT_GT(EdgeBeams, 0);
}

TEST_F(GravityCorridorEndToEnd, TheUpdateLinksTheTouchingElementsAndDividesEveryFloorAmongItsCarriers)
{
	RunSpaces();
	const std::vector<FBFLocalhubUpdateQueue::FGravityUpdate> Updates = RunGravity();
	ASSERT_EQ(Updates.size(), 1u);
	const FBFLocalhubGravityTakeDownGraphUpdate& Update = *Updates[0];
	EXPECT_EQ(Update.BuildingId, Building->GetObjectId());
	EXPECT_EQ(Update.ProductInstancesLastUpdatedAt, Building->ProductInstancesLastUpdatedAt);
	EXPECT_TRUE(Update.Messages.empty());
	for (const auto& [SourceId, Errors] : Project->AppState->ErrorList.Errors)
	{
		EXPECT_TRUE(Errors.empty()) << "the project's list holds errors of " << SourceId.ToString();
	}
	EXPECT_EQ(Update.Links.size(), DescribeLinks(Update).size());

	// The element links: one per interface of every linked pair, and a pair for every support.
	std::map<std::pair<FGuid, FGuid>, std::size_t> GraphLinks;
	std::size_t NumGraphLinks = 0;
	for (const auto& Link : Update.Links)
	{
		if (Link->PieceB->Type == EBFStructuralGraphMemberType::ProductInstance)
		{
			++GraphLinks[{Link->PieceA->Id, Link->PieceB->Id}];
			++NumGraphLinks;
		}
	}
	std::size_t NumInterfaces = 0;
	for (const auto& [Pair, Link] : Gravity->Data.ElementGraph.Links)
	{
		const std::size_t Count = Link.InterfacesA.size();
		NumInterfaces += Count;
		EXPECT_EQ((GraphLinks[{Link.ElementA->InstanceId, Link.ElementB->InstanceId}]), Count);
	}
	EXPECT_EQ(NumGraphLinks, NumInterfaces);
	std::map<EBFStructuralRole, int32> SupportedRoles;
	for (const FConnectedInstanceNodeRef& Node : Gravity->Data.Nexus.Nodes)
	{
		for (const FConnectedInstanceNodeRef& Support : Node->GetSupportedBy())
		{
			const FStructuralElementLink* Link = Gravity->Data.ElementGraph.FindLink(Node->InstanceId, Support->InstanceId);
			ASSERT_NE(Link, nullptr);
			EXPECT_FALSE(Link->InterfacesA.empty()) << static_cast<int32>(Node->GetRole()) << " on " << static_cast<int32>(Support->GetRole());
			++SupportedRoles[Node->GetRole()];
		}
		const bool bCarrier = BeamRoles.Contains(Node->GetRole()) || Node->GetRole() == Column || Node->GetRole() == StructuralWall;
		EXPECT_TRUE(!bCarrier || ReachesTheGround(Node)) << static_cast<int32>(Node->GetRole()) << " on level " << Node->LevelIndex;
	}
	// The corridor wall layers of levels 1 and 2 stand on the continuous ones below; the columns
	// above level 0 on the column-to-column connectors.
	int32 WallsOnWalls = 0;
	int32 ColumnsOnConnectors = 0;
	for (const FConnectedInstanceNodeRef& Node : Gravity->Data.Nexus.Nodes)
	{
		for (const FConnectedInstanceNodeRef& Support : Node->GetSupportedBy())
		{
			WallsOnWalls += Node->GetRole() == StructuralWall && Support->GetRole() == StructuralWall && Support->LevelIndex + 1 == Node->LevelIndex;
			ColumnsOnConnectors += Node->GetRole() == Column && Node->LevelIndex > 0 && Support->GetRole() == ColumnToColumnConnector;
		}
	}
	EXPECT_GE(WallsOnWalls, 2 * 2 * 2) << "two corridor walls of two layers on each of levels 1 and 2";
	EXPECT_GT(ColumnsOnConnectors, 0);

	// The area links: on the toppings, each piece a beam's or corridor wall layer's area, at the
	// topping's elevation.
	std::map<int32, double> FloorArea;
	for (const auto& Link : Update.Links)
	{
		for (const std::shared_ptr<FBFLocalhubStructuralGraphPiece>& Piece : {Link->PieceA, Link->PieceB})
		{
			for (const FVector& Point : Piece->LinkPoints)
			{
				EXPECT_TRUE(IsFinite(Point)) << Describe(*Piece);
			}
		}
		if (Link->PieceB->Type == EBFStructuralGraphMemberType::ProductInstance)
		{
			continue;
		}
		int32 Level = -1;
		const FBFProductInstance* Element = FindInstance(Link->PieceA->Id, &Level);
		ASSERT_NE(Element, nullptr);
		if (Element->Role == Column)
		{
			const std::vector<FVector>& Logical = Element->GetLogicalPositions();
			ASSERT_EQ(Link->PieceA->LinkPoints.size(), 1u);
			EXPECT_EQ(Link->PieceA->LinkPoints[0].Z, std::max(Logical[0].Z, Logical[1].Z));
			continue;
		}
		EXPECT_TRUE(ToppingRoles.Contains(Element->Role)) << static_cast<int32>(Element->Role);
		int32 CarrierLevel = -1;
		const FBFProductInstance* Carrier = FindInstance(Link->PieceB->TributaryAreaItemId, &CarrierLevel);
		ASSERT_NE(Carrier, nullptr);
		EXPECT_TRUE(BeamRoles.Contains(Carrier->Role) || Carrier->Role == StructuralWall) << static_cast<int32>(Carrier->Role);
		EXPECT_EQ(CarrierLevel, Level);
		EXPECT_EQ(Link->PieceB->Type == EBFStructuralGraphMemberType::RoofArea, Level == 2) << "level " << Level;
		for (const FVector& Point : Link->PieceB->LinkPoints)
		{
			EXPECT_EQ(Point.Z, LevelHeight * (Level + 1));
		}
		double Area = PlanArea(Link->PieceB->LinkPoints);
		for (const std::vector<FVector>& Hole : FBFLocalhubEdgeLoop::ToRings(Link->PieceB->Holes))
		{
			Area -= PlanArea(Hole);
		}
		FloorArea[Level] += Area;
	}
	// The cells cover each deck, the strips 2000 by 5 between a wall layer on a deck's edge and the
	// layer 10 beside it included, and the pieces cover the cells: no load is lost beyond the
	// thinnest wedges of cells that a deck's edge cuts (a hundred-thousandth of the floor).
	for (int32 Level = 0; Level < 3; ++Level)
	{
		double CellArea = 0.0;
		for (const auto& [ItemId, Cells] : Gravity->Data.Tributary.Cells[static_cast<std::size_t>(Level)])
		{
			for (const FBFPolygon2D& Cell : Cells)
			{
				CellArea += Cell.GetArea();
			}
		}
		EXPECT_NEAR(CellArea, 2400000.0, 2400000.0 * 1e-5) << "level " << Level;
		EXPECT_NEAR(FloorArea[Level], 2400000.0, 2400000.0 * 1e-5) << "level " << Level;
	}

	const int32 LastHash = Building->LastGravityResultsHash;
	Building->UpdateGravityHash();
	EXPECT_EQ(LastHash, Building->CurrentGravityHash);
}

TEST_F(GravityCorridorEndToEnd, TheSameUpdateLinkByLinkInSequenceAndInAnotherProcess)
{
	RunSpaces();
	const std::vector<FBFLocalhubUpdateQueue::FGravityUpdate> Updates = RunGravity();
	ASSERT_EQ(Updates.size(), 1u);
	const std::vector<std::string> Lines = DescribeLinks(*Updates[0]);
	if (std::getenv(ChildVariable) != nullptr)
	{
		for (const std::string& Line : Lines)
		{
			std::printf("%s%s\n", LinkPrefix, Line.c_str());
		}
		return;
	}
	ASSERT_FALSE(Lines.empty());

	SetRunInSequence(true);
	Gravity->Run(Project);
	RunAllPipelineTasks();
	SetRunInSequence(false);
	const FBFLocalhubUpdateQueue::FGravityUpdateSet InSequence = FBFLocalhubUpdateQueue::Get().TakeGravityTakeDownGraphUpdates();
	ASSERT_EQ(InSequence.Num(), 1);
	for (const FBFLocalhubUpdateQueue::FGravityUpdate& Update : InSequence)
	{
		EXPECT_EQ(DescribeLinks(*Update), Lines);
	}

	const std::vector<std::string> Other = LinksOfAnotherProcess();
	ASSERT_EQ(Other.size(), Lines.size());
	for (std::size_t Index = 0; Index < Lines.size(); ++Index)
	{
		ASSERT_EQ(Other[Index], Lines[Index]) << "link " << Index;
	}
}

// A second analysis of the unchanged building gives every level's instances and the update's links
// in the same order as the first.
TEST_F(GravityCorridorEndToEnd, ASecondAnalysisKeepsThePoolsAndLinksInTheirOrder)
{
	RunSpaces();
	const std::vector<FBFLocalhubUpdateQueue::FGravityUpdate> First = RunGravity();
	ASSERT_EQ(First.size(), 1u);
	const auto PoolsNow = [this] {
		std::vector<std::vector<FGuid>> Pools;
		for (UBFLevelData* Level : Levels)
		{
			Pools.push_back(Level->CalculatedStructuralPlan != nullptr ? Level->CalculatedStructuralPlan->Instances.GetOrderedStructIds()
																	   : std::vector<FGuid>());
		}
		return Pools;
	};
	const std::vector<std::vector<FGuid>> Pools = PoolsNow();
	const std::vector<std::string> Links = DescribeLinks(*First[0]);
	for (int32 Run = 0; Run < 3; ++Run)
	{
		const std::vector<FBFLocalhubUpdateQueue::FGravityUpdate> Again = RunGravity();
		ASSERT_EQ(Again.size(), 1u);
		EXPECT_EQ(PoolsNow(), Pools) << "run " << Run + 2;
		EXPECT_EQ(DescribeLinks(*Again[0]), Links) << "run " << Run + 2;
	}
}

// Seeded variants of the corridor building whose partitions end at other places along the bays'
// edges: every run publishes without an error, every beam and wall reaches the ground, the decks,
// the cells and the load pieces on each floor cover its 2,400,000 once, and a second run and a run in one worker give the
// same links in the same order.
TEST_F(GravityCorridorEndToEnd, PartitionsEndingAnywhereOnTheBayEdgesKeepEveryFloorsLoad)
{
	case_random::CaseRandom Random(0xC022D02u);
	RunSpaces();
	for (int32 Variant = 0; Variant < 8; ++Variant)
	{
		SCOPED_TRACE("variant " + std::to_string(Variant));
		for (const uint32 Offset : {0u, uint32(CopyOffset)})
		{
			for (const uint32 Number : {PartitionBelowNumber, PartitionLeftNumber, PartitionRightNumber})
			{
				// The two on the north edge may pass each other: the plan is built again then.
				const double X = 10.0 * static_cast<double>(Random.integer(10, 190));
				auto* Partition = Cast<UBFPolyLineData>(Project->FindObjectByGuid(CorridorId(Offset + Number)));
				for (UBFNodeData* Node : Partition->GetNodes())
				{
					Node->SetNodeCoords(FVector2D(X, Node->GetNodeCoords().Y));
				}
			}
		}
		RunAllPipelineTasks();
		const std::vector<FBFLocalhubUpdateQueue::FGravityUpdate> Updates = RunGravity();
		ASSERT_EQ(Updates.size(), 1u);
		EXPECT_TRUE(Updates[0]->Messages.empty());
		for (const FConnectedInstanceNodeRef& Node : Gravity->Data.Nexus.Nodes)
		{
			const bool bCarrier = BeamRoles.Contains(Node->GetRole()) || Node->GetRole() == Column || Node->GetRole() == StructuralWall;
			EXPECT_TRUE(!bCarrier || ReachesTheGround(Node)) << static_cast<int32>(Node->GetRole()) << " on level " << Node->LevelIndex;
		}
		std::map<int32, double> FloorArea;
		for (const auto& Link : Updates[0]->Links)
		{
			int32 Level = -1;
			const FBFProductInstance* Element = FindInstance(Link->PieceA->Id, &Level);
			if (Link->PieceB->Type == EBFStructuralGraphMemberType::ProductInstance || Element == nullptr
				|| !ToppingRoles.Contains(Element->Role))
			{
				continue;
			}
			double Area = PlanArea(Link->PieceB->LinkPoints);
			for (const std::vector<FVector>& Hole : FBFLocalhubEdgeLoop::ToRings(Link->PieceB->Holes))
			{
				Area -= PlanArea(Hole);
			}
			FloorArea[Level] += Area;
		}
		for (int32 Level = 0; Level < 3; ++Level)
		{
			double CellArea = 0.0;
			for (const auto& [ItemId, Cells] : Gravity->Data.Tributary.Cells[static_cast<std::size_t>(Level)])
			{
				for (const FBFPolygon2D& Cell : Cells)
				{
					CellArea += Cell.GetArea();
				}
			}
			double DeckArea = 0.0;
			for (const FTributaryDeckRecord& Deck : Gravity->Data.Tributary.Decks[static_cast<std::size_t>(Level)])
			{
				DeckArea += FBFPolygon2D(Deck.Rings).GetArea();
			}
			EXPECT_NEAR(DeckArea, 2400000.0, 2400000.0 * 1e-5) << "the decks cover level " << Level << " once";
			EXPECT_NEAR(CellArea, 2400000.0, 2400000.0 * 1e-5) << "the cells cover level " << Level << " once";
			EXPECT_NEAR(FloorArea[Level], 2400000.0, 2400000.0 * 1e-5) << "the pieces cover level " << Level << " once";
		}
		const std::vector<std::string> Links = DescribeLinks(*Updates[0]);
		for (const bool bInSequence : {false, true})
		{
			SetRunInSequence(bInSequence);
			const std::vector<FBFLocalhubUpdateQueue::FGravityUpdate> Again = RunGravity();
			SetRunInSequence(false);
			ASSERT_EQ(Again.size(), 1u);
			EXPECT_EQ(DescribeLinks(*Again[0]), Links) << (bInSequence ? "in one worker" : "a second run");
		}
	}
}
