// A gravity run made in the memory of the previous one, and the walks that find nodes by their
// place in the graph, each against its plain form on random frame buildings: the pool copy that
// keeps the old copy's memory, the element links that probe each pair once, and the unsupported
// nodes marked by place.
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFStructuralElementGraph.h"
#include "tests/Source/Brackenfold/Gravity/GravityFrame.h"
#include "tests/Source/Brackenfold/Gravity/GravityGraphRun.h"
#include "tests/Source/Brackenfold/Gravity/TakedownStagesFixture.h"
#include "tests/Support/RecordedReports.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// Sets the data up as the inputs stage does for the given levels.
void Refill(FBFGravityPipelineData& Data, const std::vector<std::vector<FBFProductInstance>>& Levels)
{
	Data.Reset(static_cast<int32>(Levels.size()));
	Data.BuildingId = FGuid(9, 9, 9, 9);
	Data.ProductInstancesLastUpdatedAt = 42;
	Data.Report.BuildingId = Data.BuildingId;
	Data.Report.ProductInstancesLastUpdatedAt = Data.ProductInstancesLastUpdatedAt;
	SetUpErrorList(Data.Report.Errors);
	for (std::size_t Level = 0; Level < Levels.size(); ++Level)
	{
		FBFProductInstancePool Plan;
		for (const FBFProductInstance& Instance : Levels[Level])
		{
			Plan.Add(Instance);
		}
		Data.AddLevelInstances(Levels[Level].empty() ? nullptr : &Plan, nullptr);
		Data.LevelIds.push_back(FGuid(0, 0, 0, static_cast<uint32>(Level + 1)));
	}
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
		Refill(Reused, Levels);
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
			Refill(Reused, Rerun);
			EXPECT_EQ(Reused.Update, nullptr) << "the last run's update outlives the reset";
			if (Run == 0)
			{
				EXPECT_EQ(Reused.LevelInstances, Before) << "the same plans are copied into the same instances";
				EXPECT_GE(Reused.LevelInstances[0][0]->Mates.capacity(), 64u) << "the instances were copied anew";
			}
			FBFGravityPipelineData Fresh;
			Refill(Fresh, Rerun);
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

TEST(RerunMemory, ElementLinksProbedOncePerPairAreThoseEveryOfferMakes)
{
	// Links are always made on both of their nodes, so no case cuts one side.
	FBFRecordedReports Reports;
	std::mt19937 Random(11);
	for (const EDisturbance Disturbance : {EDisturbance::None, EDisturbance::ExtraLinks, EDisturbance::ShuffledNodes, EDisturbance::DroppedNode})
	{
		for (int32 Case = 0; Case < 5; ++Case)
		{
			SCOPED_TRACE("disturbance " + std::to_string(static_cast<int32>(Disturbance)) + ", case " + std::to_string(Case));
			std::vector<FTestLevel> Levels = BuildFrame(FFrameShape{std::uniform_int_distribution<int32>(1, 3)(Random),
				std::uniform_int_distribution<int32>(2, 4)(Random), std::uniform_int_distribution<int32>(2, 8)(Random) * 100.0, 300.0});
			FConnectedInstanceGraph Graph;
			FBFPipelineErrorList Errors;
			SetUpErrorList(Errors);
			RunTakedown(Graph, Levels, Errors);
			Disturb(Graph, Disturbance, Random);

			FBFPipelineErrorList OnceErrors;
			FBFPipelineErrorList EveryErrors;
			SetUpErrorList(OnceErrors);
			SetUpErrorList(EveryErrors);
			Reports.Take();
			FStructuralElementGraph Once;
			Once.AddLinksOfNodes(Graph.Nodes, &OnceErrors);
			const std::vector<std::string> OnceReports = Reports.Take();
			const FStructuralElementGraph Every = LinksOfEveryOffer(Graph.Nodes, EveryErrors);
			EXPECT_EQ(OnceReports, Reports.Take());
			EXPECT_EQ(Once.Links.Num(), Every.Links.Num());
			EXPECT_EQ(DescribeLinks(Once.CollectLinks()), DescribeLinks(Every.CollectLinks()));
			EXPECT_EQ(OnceErrors.GetErrorCount(), EveryErrors.GetErrorCount());
		}
	}
}

TEST(RerunMemory, UnsupportedNodesMarkedByPlaceAreThoseASetOfTheReachedFinds)
{
	const FBFRecordedReports Reports;
	std::mt19937 Random(13);
	for (const EDisturbance Disturbance :
		{EDisturbance::None, EDisturbance::ExtraLinks, EDisturbance::ShuffledNodes, EDisturbance::DroppedNode, EDisturbance::CutLinks})
	{
		for (int32 Case = 0; Case < 5; ++Case)
		{
			SCOPED_TRACE("disturbance " + std::to_string(static_cast<int32>(Disturbance)) + ", case " + std::to_string(Case));
			std::vector<FTestLevel> Levels = BuildFrame(FFrameShape{std::uniform_int_distribution<int32>(1, 3)(Random),
				std::uniform_int_distribution<int32>(2, 4)(Random), std::uniform_int_distribution<int32>(2, 8)(Random) * 100.0, 300.0});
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
