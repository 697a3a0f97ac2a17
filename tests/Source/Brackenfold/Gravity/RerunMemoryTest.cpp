// A gravity run made in the memory of the previous one, and the walks that find nodes by their
// place in the graph, each against its plain form on random frame buildings: the pool copy that
// keeps the old copy's memory, the update's links written into the last update's, the element
// links that probe each pair once, and the unsupported nodes marked by place.
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFStructuralElementGraph.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFTributaryRegion.h"
#include "tests/Source/Brackenfold/Gravity/GravityFrame.h"
#include "tests/Source/Brackenfold/Gravity/GravityGraphRun.h"
#include "tests/Source/Brackenfold/Gravity/TakedownStagesFixture.h"
#include "tests/Support/RecordedReports.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <unordered_set>
#include <vector>

using namespace GravityTest;
using namespace BF::BuildingAnalysis;

namespace
{
void WritePoints(std::ostringstream& Text, const std::vector<FVector>& Points)
{
	for (const FVector& Point : Points)
	{
		Text << " (" << Point.X << ' ' << Point.Y << ' ' << Point.Z << ')';
	}
}

// Every link as the page receives it, in order, with both pieces whole.
std::string DescribeLinks(const FBFLocalhubStructuralGraphLinks& Links)
{
	std::ostringstream Text;
	for (const std::shared_ptr<FBFLocalhubStructuralGraphLink>& Link : Links)
	{
		for (const FBFLocalhubStructuralGraphPiece* Piece : {Link->PieceA.get(), Link->PieceB.get()})
		{
			Text << static_cast<int32>(Piece->Type) << ' ' << Piece->Id.ToString() << ' ' << Piece->TributaryAreaItemId.ToString();
			WritePoints(Text, Piece->LinkPoints);
			for (const std::shared_ptr<FBFLocalhubEdgeLoop>& Hole : Piece->Holes)
			{
				Text << " hole";
				WritePoints(Text, Hole->Positions);
			}
			Text << " | ";
		}
		Text << '\n';
	}
	return Text.str();
}

// A frame building with a gravity wall along the first column line of every level above the
// first (polygon, line and point contacts all occur), as copies of its instances by level; the
// instances of each level in a shuffled order.
std::vector<std::vector<FBFProductInstance>> RandomFrame(std::mt19937& Random)
{
	const FFrameShape Shape{std::uniform_int_distribution<int32>(1, 4)(Random), std::uniform_int_distribution<int32>(2, 5)(Random),
		std::uniform_int_distribution<int32>(2, 8)(Random) * 100.0, 300.0};
	std::vector<FTestLevel> Built = BuildFrame(Shape);
	std::vector<std::vector<FBFProductInstance>> Levels(Built.size());
	for (std::size_t Level = 0; Level < Built.size(); ++Level)
	{
		for (const FBFProductInstance* Instance : Built[Level].Instances)
		{
			Levels[Level].push_back(*Instance);
		}
		if (Level > 0)
		{
			const double Extent = (Shape.ColumnsPerSide - 1) * Shape.Spacing;
			FBFProductInstance Wall = MakeStructuralWall(FVector2D(0, 0), FVector2D(0, Extent));
			std::vector<FVector> Line = Wall.GetLogicalPositions();
			for (FVector& Point : Line)
			{
				Point.Z = static_cast<double>(Level) * Shape.StoreyHeight;
			}
			Wall.PhysicalPositions = Line;
			Wall.SetLogicalPositions(std::move(Line));
			Levels[Level].push_back(std::move(Wall));
		}
		std::shuffle(Levels[Level].begin(), Levels[Level].end(), Random);
	}
	return Levels;
}

// One to three levels of two to four columns a side, 2 to 8 m apart, with storeys of 3 m.
FFrameShape RandomSmallFrame(std::mt19937& Random)
{
	return FFrameShape{std::uniform_int_distribution<int32>(1, 3)(Random), std::uniform_int_distribution<int32>(2, 4)(Random),
		std::uniform_int_distribution<int32>(2, 8)(Random) * 100.0, 300.0};
}

// The stages after the inputs, as FTakedownStages runs them, and what they leave for the page.
std::string RunAndDescribe(FBFGravityPipelineData& Data)
{
	FBFTakedownLinksStage Links(&Data);
	Links.Execute(nullptr);
	if (Links.bAborted)
	{
		return "ended";
	}
	FBFStructuralElementLinksStage(&Data).Execute(nullptr);
	FBFTakedownGraphUpdateStage(&Data).Execute(nullptr);
	std::ostringstream Text;
	for (const FBFPipelineError& Error : AllErrors(Data.Report.Errors))
	{
		Text << "error " << Error.Code << '\n';
	}
	return Text.str() + (Data.Update != nullptr ? DescribeLinks(Data.Update->Links) : "no update");
}

std::vector<std::string> PoolIds(const FBFProductInstancePool& Pool)
{
	std::vector<std::string> Ids;
	for (const FBFProductInstancePoolStorageChunk& Chunk : Pool.GetChunks())
	{
		for (const auto& Entry : Chunk.GetMap())
		{
			Ids.push_back(Entry.Key.ToString() + " " + std::to_string(Entry.Value.GetLogicalPositions().size()));
		}
	}
	return Ids;
}

// The errors of the list in order: code, debug message and the related instances.
std::string DescribeErrors(const FBFPipelineErrorList& Errors)
{
	std::ostringstream Text;
	for (const FBFPipelineError& Error : AllErrors(Errors))
	{
		Text << Error.Code << ' ' << Error.DebugMessage.value_or("");
		for (const FBFProductInstanceKey& Instance : Error.RelatedInstances)
		{
			Text << ' ' << Instance.InstanceId.ToString();
		}
		Text << '\n';
	}
	return Text.str();
}

// Up to three tributary pieces on about every third node: squares around the node's first plan
// point, some with a hole, some of a roof, and about one in eight with a point that is not finite.
// One element link in ten gets such a point too.
void AddRandomPieces(FBFGravityPipelineData& Data, std::mt19937& Random)
{
	std::uniform_int_distribution<int32> Die(0, 23);
	std::uniform_real_distribution<double> Size(50.0, 400.0);
	const double NaN = std::numeric_limits<double>::quiet_NaN();
	uint32 Serial = 0;
	const auto Square = [](const FVector2D& At, double Half) {
		return std::vector<FVector>{FVector(At.X - Half, At.Y - Half, 0), FVector(At.X + Half, At.Y - Half, 0),
			FVector(At.X + Half, At.Y + Half, 0), FVector(At.X - Half, At.Y + Half, 0)};
	};
	for (const FConnectedInstanceNodeRef& Node : Data.Nexus.Nodes)
	{
		const int32 Count = Die(Random) % 9 - 5;
		for (int32 Made = 0; Made < Count && !Node->GetPlanPositions().empty(); ++Made)
		{
			const double Half = Size(Random);
			FTributaryPiece& Piece = Node->TributaryPieces.emplace_back();
			Piece.Rings.push_back(Square(Node->GetPlanPositions().front(), Half));
			if (Die(Random) % 3 == 0)
			{
				Piece.Rings.push_back(Square(Node->GetPlanPositions().front(), Half / 3.0));
			}
			if (Die(Random) % 8 == 0)
			{
				Piece.Rings.back()[1].Y = Die(Random) % 2 == 0 ? NaN : std::numeric_limits<double>::infinity();
			}
			Piece.RegionKind = Die(Random) % 4 == 0 ? FTributaryRegion::RoofKind : 0;
			Piece.ItemId = FGuid(1, 0, 0, ++Serial);
			Piece.RegionId = FGuid(2, 0, 0, Serial % 5);
		}
	}
	for (auto& [Pair, Link] : Data.ElementGraph.Links)
	{
		if (!Link.InterfacesA.empty() && !Link.InterfacesA.front().Points.empty() && Die(Random) % 10 == 0)
		{
			Link.InterfacesA.front().Points.back().X = NaN;
		}
	}
}

// The update's links as the element graph's CollectLinks and then each node's MakeAreaLinks, in
// node order, append them.
FBFLocalhubStructuralGraphLinks LinksAppendedOneByOne(const FBFGravityPipelineData& Data, FBFPipelineErrorList& Errors)
{
	FBFLocalhubStructuralGraphLinks Links = Data.ElementGraph.CollectLinks();
	for (const FConnectedInstanceNodeRef& Node : Data.Nexus.Nodes)
	{
		Node->MakeAreaLinks(Links, &Errors);
	}
	return Links;
}

// The element links as every offer of every node made them: each pair from both of its nodes.
FStructuralElementGraph LinksOfEveryOffer(const std::vector<FConnectedInstanceNodeRef>& Nodes, FBFPipelineErrorList& Errors)
{
	FStructuralElementGraph Graph;
	for (const FConnectedInstanceNodeRef& Node : Nodes)
	{
		for (const auto* Linked : {&Node->Carries, &Node->SupportedBy})
		{
			for (const FConnectedInstanceNodeLink& Weak : *Linked)
			{
				if (const FConnectedInstanceNodeRef Other = Weak.lock())
				{
					Graph.AddLink(*Node, *Other, &Errors);
				}
			}
		}
	}
	return Graph;
}

// The unsupported nodes as a walk over a set of the reached addresses finds them.
std::vector<const FConnectedInstanceNode*> UnsupportedBySet(const FConnectedInstanceGraph& Graph)
{
	std::unordered_set<const FConnectedInstanceNode*> Reached;
	std::vector<const FConnectedInstanceNode*> Pending;
	for (const auto& [InstanceId, Node] : Graph.NodesByInstanceId[0])
	{
		if (Node->bIsAccumulator || Node->GetRole() == EBFStructuralRole::ColumnToFoundationConnector)
		{
			Pending.push_back(Node.get());
		}
	}
	while (!Pending.empty())
	{
		const FConnectedInstanceNode* Node = Pending.back();
		Pending.pop_back();
		if (Reached.insert(Node).second)
		{
			for (const FConnectedInstanceNodeLink& Link : Node->Carries)
			{
				if (const FConnectedInstanceNodeRef Carried = Link.lock())
				{
					Pending.push_back(Carried.get());
				}
			}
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

// How a case disturbs the graph the takedown built before the walks run.
enum class EDisturbance
{
	None,
	// Extra links, repeated ones and a node linked to itself among them.
	ExtraLinks,
	// Nodes in another order than the places they record.
	ShuffledNodes,
	// A node dropped from Nodes though still linked: the places after it are off by one.
	DroppedNode,
	// Carried links cut on one side, and a node dropped from Nodes.
	CutLinks,
	// Instances without logical positions: their links are refused with errors.
	ElementsWithoutPoints,
	// Links back down onto the first node, and a node outside Nodes carried by many: walks meet
	// the same nodes again and again.
	LoopsAndSharedTargets,
};

void Disturb(FConnectedInstanceGraph& Graph, EDisturbance Disturbance, std::mt19937& Random)
{
	std::uniform_int_distribution<std::size_t> Pick(0, Graph.Nodes.size() - 1);
	switch (Disturbance)
	{
	case EDisturbance::None:
		break;
	case EDisturbance::ExtraLinks:
		for (int32 Step = 0; Step < 12; ++Step)
		{
			const FConnectedInstanceNodeRef& Support = Graph.Nodes[Pick(Random)];
			FConnectedInstanceNode::Connect(Support, Step % 4 == 0 ? Support : Graph.Nodes[Pick(Random)]);
		}
		break;
	case EDisturbance::ShuffledNodes:
		std::shuffle(Graph.Nodes.begin(), Graph.Nodes.end(), Random);
		break;
	case EDisturbance::DroppedNode:
		Graph.Nodes.erase(Graph.Nodes.begin() + static_cast<std::ptrdiff_t>(Pick(Random)));
		break;
	case EDisturbance::CutLinks:
		for (int32 Step = 0; Step < 4; ++Step)
		{
			Graph.Nodes[Pick(Random)]->Carries.clear();
		}
		Graph.Nodes.erase(Graph.Nodes.begin() + static_cast<std::ptrdiff_t>(Pick(Random)));
		break;
	case EDisturbance::ElementsWithoutPoints:
		for (int32 Step = 0; Step < 3; ++Step)
		{
			Graph.Nodes[Pick(Random)]->Instance->SetLogicalPositions({});
		}
		break;
	case EDisturbance::LoopsAndSharedTargets:
	{
		const FConnectedInstanceNodeRef Shared = Graph.Nodes[Pick(Random)];
		for (int32 Step = 0; Step < 8; ++Step)
		{
			FConnectedInstanceNode::Connect(Graph.Nodes[Pick(Random)], Graph.Nodes.front());
			FConnectedInstanceNode::Connect(Graph.Nodes[Pick(Random)], Shared);
			FConnectedInstanceNode::Connect(Shared, Graph.Nodes[Pick(Random)]);
		}
		std::erase(Graph.Nodes, Shared);
		break;
	}
	}
}
}

TEST(RerunMemory, ARunInThePreviousRunsMemoryHandsThePageWhatAFreshRunDoes)
{
	// Holds the update queue that a run ending early hands its update to.
	const FTakedownStages Queue({});
	std::mt19937 Random(7);
	for (int32 Case = 0; Case < 8; ++Case)
	{
		SCOPED_TRACE("case " + std::to_string(Case));
		std::vector<std::vector<FBFProductInstance>> Levels = RandomFrame(Random);
		FBFGravityPipelineData Reused;
		FillAsTheInputsStage(Reused, Levels);
		const std::string First = RunAndDescribe(Reused);
		ASSERT_NE(First, "ended");
		// The same plans again (every chunk taken member by member), then plans of other orders, a
		// removed instance, a level fewer and a level more (chunks copied anew).
		std::vector<std::vector<std::vector<FBFProductInstance>>> Reruns{Levels};
		Reruns.push_back(Levels);
		std::shuffle(Reruns.back().front().begin(), Reruns.back().front().end(), Random);
		Reruns.back().back().pop_back();
		Reruns.push_back(Levels);
		Reruns.back().back().front().Area = 12.5f;
		if (Levels.size() > 1)
		{
			Reruns.emplace_back(Levels.begin(), Levels.end() - 1);
		}
		Reruns.push_back(Levels);
		Reruns.back().push_back(Levels.front());
		for (std::size_t Run = 0; Run < Reruns.size(); ++Run)
		{
			const std::vector<std::vector<FBFProductInstance>>& Rerun = Reruns[Run];
			const std::vector<std::vector<FBFProductInstance*>> Before = Reused.LevelInstances;
			// Room that only a copy into the old instance keeps: a new copy has none.
			Reused.LevelInstances[0][0]->Mates.reserve(64);
			FillAsTheInputsStage(Reused, Rerun);
			EXPECT_EQ(Reused.Update, nullptr) << "the last run's update outlives the reset";
			if (Run == 0)
			{
				EXPECT_EQ(Reused.LevelInstances, Before) << "the same plans are copied into the same instances";
				EXPECT_GE(Reused.LevelInstances[0][0]->Mates.capacity(), 64u) << "the instances were copied anew";
			}
			FBFGravityPipelineData Fresh;
			FillAsTheInputsStage(Fresh, Rerun);
			ASSERT_EQ(Reused.LevelInstancePools.size(), Fresh.LevelInstancePools.size());
			for (std::size_t Level = 0; Level < Rerun.size(); ++Level)
			{
				EXPECT_EQ(PoolIds(Reused.LevelInstancePools[Level]), PoolIds(Fresh.LevelInstancePools[Level]));
				ASSERT_EQ(Reused.LevelInstances[Level].size(), Fresh.LevelInstances[Level].size());
				for (std::size_t At = 0; At < Fresh.LevelInstances[Level].size(); ++At)
				{
					const FBFProductInstance& Copied = *Reused.LevelInstances[Level][At];
					EXPECT_EQ(Copied.InstanceId, Fresh.LevelInstances[Level][At]->InstanceId);
					EXPECT_EQ(Copied.Area, Fresh.LevelInstances[Level][At]->Area);
					EXPECT_EQ(Reused.LevelInstancePools[Level].Get(Copied.InstanceId), &Copied);
				}
			}
			EXPECT_EQ(RunAndDescribe(Reused), RunAndDescribe(Fresh));
		}
	}
}

TEST(RerunMemory, AnUpdateWrittenIntoTheLastUpdatesLinksHoldsWhatLinksAppendedOneByOneHold)
{
	const FTakedownStages Queue({});
	enum class EHeld
	{
		// Nothing holds the last update: its links, pieces and loops are written in place.
		Nothing,
		// The page still holds the last update.
		Update,
		// The page holds one link, one piece and one hole loop of it.
		Parts,
	};
	struct FRerun
	{
		const char* Name;
		EHeld Held;
		// Other pieces than the last run's: more or fewer slots, dropped links elsewhere.
		bool bOtherPieces;
	};
	const std::vector<FRerun> Reruns = {{"the same run again", EHeld::Nothing, false}, {"other pieces", EHeld::Nothing, true},
		{"the page holds the last update", EHeld::Update, false}, {"the page holds parts of it", EHeld::Parts, true},
		{"the same run after parts were held", EHeld::Nothing, false}};
	std::mt19937 Random(17);
	bool bAnyDropped = false;
	for (int32 Case = 0; Case < 6; ++Case)
	{
		SCOPED_TRACE("case " + std::to_string(Case));
		const std::vector<std::vector<FBFProductInstance>> Levels = RandomFrame(Random);
		FBFGravityPipelineData Data;
		std::mt19937::result_type PieceSeed = Random();
		for (std::size_t Run = 0; Run <= Reruns.size(); ++Run)
		{
			const FRerun* Rerun = Run > 0 ? &Reruns[Run - 1] : nullptr;
			SCOPED_TRACE(Rerun != nullptr ? Rerun->Name : "a first run");
			std::shared_ptr<FBFLocalhubGravityTakeDownGraphUpdate> HeldUpdate;
			FBFLocalhubStructuralGraphLinks HeldLinks;
			std::shared_ptr<FBFLocalhubStructuralGraphPiece> HeldPiece;
			std::shared_ptr<FBFLocalhubEdgeLoop> HeldLoop;
			std::vector<FVector> HeldLoopBefore;
			std::string HeldBefore;
			std::unordered_set<const FBFLocalhubStructuralGraphLink*> LastLinks;
			if (Rerun != nullptr && Data.Update != nullptr && !Data.Update->Links.empty())
			{
				const FBFLocalhubStructuralGraphLinks& Last = Data.Update->Links;
				for (const std::shared_ptr<FBFLocalhubStructuralGraphLink>& Link : Last)
				{
					LastLinks.insert(Link.get());
				}
				if (Rerun->Held == EHeld::Update)
				{
					HeldUpdate = Data.Update;
					HeldBefore = DescribeLinks(Last);
				}
				else if (Rerun->Held == EHeld::Parts)
				{
					HeldLinks = {Last.front(), Last.back()};
					HeldPiece = Last[Last.size() / 2]->PieceB;
					HeldLinks.push_back(std::make_shared<FBFLocalhubStructuralGraphLink>(FBFLocalhubStructuralGraphLink{HeldPiece, HeldPiece}));
					for (const std::shared_ptr<FBFLocalhubStructuralGraphLink>& Link : Last)
					{
						if (HeldLoop == nullptr && !Link->PieceB->Holes.empty())
						{
							HeldLoop = Link->PieceB->Holes.front();
							HeldLoopBefore = HeldLoop->Positions;
						}
					}
					HeldBefore = DescribeLinks(HeldLinks);
				}
			}
			if (Rerun != nullptr && Rerun->bOtherPieces)
			{
				PieceSeed = Random();
			}
			FillAsTheInputsStage(Data, Levels);
			FBFTakedownLinksStage(&Data).Execute(nullptr);
			ASSERT_FALSE(Data.Report.bHasMessages);
			FBFStructuralElementLinksStage(&Data).Execute(nullptr);
			std::mt19937 PieceRandom(PieceSeed);
			AddRandomPieces(Data, PieceRandom);

			const FBFPipelineErrorList ErrorsBefore = Data.Report.Errors;
			const std::string Expected = DescribeLinks(LinksAppendedOneByOne(Data, Data.Report.Errors));
			const std::string ExpectedErrors = DescribeErrors(Data.Report.Errors);
			Data.Report.Errors = ErrorsBefore;
			FBFTakedownGraphUpdateStage(&Data).Execute(nullptr);

			ASSERT_NE(Data.Update, nullptr);
			EXPECT_EQ(DescribeLinks(Data.Update->Links), Expected);
			EXPECT_EQ(DescribeErrors(Data.Report.Errors), ExpectedErrors);
			bAnyDropped = bAnyDropped || ExpectedErrors != DescribeErrors(ErrorsBefore);
			if (HeldUpdate != nullptr)
			{
				EXPECT_EQ(DescribeLinks(HeldUpdate->Links), HeldBefore) << "the held update was written into";
			}
			if (!HeldLinks.empty())
			{
				EXPECT_EQ(DescribeLinks(HeldLinks), HeldBefore) << "a held part was written into";
			}
			if (HeldLoop != nullptr)
			{
				EXPECT_EQ(HeldLoop->Positions, HeldLoopBefore) << "a held loop was written into";
			}
			if (Rerun != nullptr && Rerun->Held == EHeld::Nothing)
			{
				// Each slot takes the link at its place in the last update: only the slots past its
				// end make new ones, and only dropped links free some.
				const std::size_t Dropped = AllErrors(Data.Report.Errors).size() - AllErrors(ErrorsBefore).size();
				const std::size_t Slots = Data.Update->Links.size() + Dropped;
				const std::size_t Made = static_cast<std::size_t>(std::count_if(Data.Update->Links.begin(), Data.Update->Links.end(),
					[&LastLinks](const std::shared_ptr<FBFLocalhubStructuralGraphLink>& Link) { return !LastLinks.contains(Link.get()); }));
				EXPECT_LE(Made, Dropped + (Slots > LastLinks.size() ? Slots - LastLinks.size() : 0)) << "links were made anew";
			}
		}
	}
	EXPECT_TRUE(bAnyDropped) << "no case dropped a link";
}

TEST(RerunMemory, ElementLinksProbedOncePerPairAreThoseEveryOfferMakes)
{
	// Links are always made on both of their nodes, so no case cuts one side. The pairs are found
	// and their links calculated in parallel: errors and reports must still come in offer order.
	FBFRecordedReports Reports;
	std::mt19937 Random(11);
	bool bAnyErrors = false;
	for (const EDisturbance Disturbance : {EDisturbance::None, EDisturbance::ExtraLinks, EDisturbance::ShuffledNodes, EDisturbance::DroppedNode,
			 EDisturbance::ElementsWithoutPoints})
	{
		for (int32 Case = 0; Case < 5; ++Case)
		{
			// A list that is not set up reports every error it takes.
			const bool bSetUp = Case % 2 == 0;
			SCOPED_TRACE("disturbance " + std::to_string(static_cast<int32>(Disturbance)) + ", case " + std::to_string(Case));
			std::vector<FTestLevel> Levels = BuildFrame(RandomSmallFrame(Random));
			FConnectedInstanceGraph Graph;
			FBFPipelineErrorList Errors;
			SetUpErrorList(Errors);
			RunTakedown(Graph, Levels, Errors);
			Disturb(Graph, Disturbance, Random);

			FBFPipelineErrorList OnceErrors;
			FBFPipelineErrorList EveryErrors;
			if (bSetUp)
			{
				SetUpErrorList(OnceErrors);
				SetUpErrorList(EveryErrors);
			}
			Reports.Take();
			FStructuralElementGraph Once;
			Once.AddLinksOfNodes(Graph.Nodes, &OnceErrors);
			const std::vector<std::string> OnceReports = Reports.Take();
			const FStructuralElementGraph Every = LinksOfEveryOffer(Graph.Nodes, EveryErrors);
			EXPECT_EQ(OnceReports, Reports.Take());
			EXPECT_EQ(Once.Links.Num(), Every.Links.Num());
			EXPECT_EQ(DescribeLinks(Once.CollectLinks()), DescribeLinks(Every.CollectLinks()));
			EXPECT_EQ(DescribeErrors(OnceErrors), DescribeErrors(EveryErrors));
			bAnyErrors = bAnyErrors || OnceErrors.GetErrorCount() > 0;
		}
	}
	EXPECT_TRUE(bAnyErrors) << "no case made an error";
}

TEST(RerunMemory, UnsupportedNodesMarkedByPlaceAreThoseASetOfTheReachedFinds)
{
	const FBFRecordedReports Reports;
	std::mt19937 Random(13);
	for (const EDisturbance Disturbance :
		{EDisturbance::None, EDisturbance::ExtraLinks, EDisturbance::ShuffledNodes, EDisturbance::DroppedNode, EDisturbance::CutLinks,
			EDisturbance::LoopsAndSharedTargets})
	{
		for (int32 Case = 0; Case < 5; ++Case)
		{
			SCOPED_TRACE("disturbance " + std::to_string(static_cast<int32>(Disturbance)) + ", case " + std::to_string(Case));
			std::vector<FTestLevel> Levels = BuildFrame(RandomSmallFrame(Random));
			FConnectedInstanceGraph Graph;
			FBFPipelineErrorList Errors;
			SetUpErrorList(Errors);
			RunTakedown(Graph, Levels, Errors);
			Disturb(Graph, Disturbance, Random);

			Graph.FindUnsupportedNodes();
			std::vector<const FConnectedInstanceNode*> Found;
			for (const FConnectedInstanceNodeRef& Node : Graph.UnsupportedNodes)
			{
				Found.push_back(Node.get());
			}
			EXPECT_EQ(Found, UnsupportedBySet(Graph));
		}
	}
}
