// The load path of a generated frame building, checked against what the linking rules imply for
// any such frame, and the same graph from the parallel and the sequential per-level loop.
#include "tests/Platform/Tasks/TaskTestHelpers.h"
#include "tests/Source/Brackenfold/Gravity/GravityFrame.h"
#include "tests/Source/Brackenfold/Gravity/GravityGraphRun.h"
#include "tests/Support/RecordedReports.h"

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/DataStructures/Gravity/BFLinkedInstanceNodeNexus.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

using namespace GravityTest;
using namespace BF::BuildingAnalysis;
using enum EBFStructuralRole;

namespace
{
// The whole graph written out by instance: nodes in order with their flags and links, and every
// level's nexuses with their nodes.
std::string DescribeGraph(const FConnectedInstanceGraph& Graph)
{
	std::map<const FBFProductInstance*, int32> Numbers;
	for (const FConnectedInstanceNodeRef& Node : Graph.Nodes)
	{
		Numbers.emplace(Node->Instance, static_cast<int32>(Numbers.size()));
	}
	std::ostringstream Text;
	const auto List = [&](const std::vector<FConnectedInstanceNodeRef>& Nodes) {
		for (const FConnectedInstanceNodeRef& Node : Nodes)
		{
			Text << ' ' << Numbers.at(Node->Instance);
		}
	};
	for (const FConnectedInstanceNodeRef& Node : Graph.Nodes)
	{
		Text << Numbers.at(Node->Instance) << " L" << Node->LevelIndex << (Node->bIsTopOfNexus ? " top" : "") << " carries";
		List(Node->GetCarries());
		Text << " on";
		List(Node->GetSupportedBy());
		Text << '\n';
	}
	for (size_t Level = 0; Level < Graph.Nexuses.size(); ++Level)
	{
		for (const FLinkedInstanceNodeNexusRef& Nexus : Graph.Nexuses[Level])
		{
			Text << "nexus L" << Level << " (" << Nexus->Location.X << ", " << Nexus->Location.Y << ")";
			List(Nexus->Nodes);
			Text << '\n';
		}
	}
	return Text.str();
}

class GeneratedFrameTest : public FTaskTest
{
};
}

TEST_F(GeneratedFrameTest, TheLoadPathRunsDownEveryStackToTheFoundation)
{
	FBFRecordedReports Reports;
	const FFrameShape Shape;
	std::vector<FTestLevel> Levels = BuildFrame(Shape);
	FConnectedInstanceGraph Graph;
	FBFPipelineErrorList Errors;
	SetUpErrorList(Errors);
	RunTakedown(Graph, Levels, Errors);

	EXPECT_EQ(Errors.GetErrorCount(), 0);
	EXPECT_TRUE(Reports.Take().empty());
	EXPECT_EQ(Graph.UnsupportedNodes.Num(), 0);
	// 9 columns, 12 beams, 24 connectors and a floor per level.
	EXPECT_EQ(Graph.Nodes.size(), 3u * 46u);

	for (const FConnectedInstanceNodeRef& Node : Graph.Nodes)
	{
		const std::vector<FConnectedInstanceNodeRef> Supports = Node->GetSupportedBy();
		for (const FConnectedInstanceNodeRef& Support : Supports)
		{
			EXPECT_LE(Support->LevelIndex, Node->LevelIndex) << "a support above what it carries";
			EXPECT_GE(Support->LevelIndex, Node->LevelIndex - 1) << "a support more than one level below";
		}
		if (Node->bIsBeam)
		{
			EXPECT_EQ(Supports.size(), 2u) << "beam at " << Node->GetPlanPositions()[0].X << ", " << Node->GetPlanPositions()[0].Y;
			for (const FConnectedInstanceNodeRef& Support : Supports)
			{
				EXPECT_EQ(Support->GetRole(), BeamToColumnConnector);
			}
		}
		if (Node->GetRole() == Column && Node->LevelIndex > 0)
		{
			ASSERT_EQ(Supports.size(), 1u);
			EXPECT_EQ(Supports[0]->GetRole(), Column);
			EXPECT_EQ(Supports[0]->LevelIndex, Node->LevelIndex - 1);
			EXPECT_EQ(Supports[0]->GetPlanPositions(), Node->GetPlanPositions());
		}
		if (Node->GetRole() == Column && Node->LevelIndex == 0)
		{
			EXPECT_TRUE(Supports.empty());
		}
		if (Node->bIsTopping)
		{
			// Every column and beam of its level that touches it.
			EXPECT_EQ(Supports.size(), 9u + 12u);
		}
	}

	// Each top column is a chain of columns down to the foundation.
	for (const FConnectedInstanceNodeRef& Top : Graph.Columns[Shape.NumLevels - 1])
	{
		FConnectedInstanceNodeRef Node = Top;
		int32 Steps = 0;
		while (Node->LevelIndex > 0)
		{
			Node = Node->GetSupportedBy().front();
			ASSERT_EQ(Node->GetRole(), Column);
			++Steps;
		}
		EXPECT_EQ(Steps, Shape.NumLevels - 1);
	}
}

TEST_F(GeneratedFrameTest, TheParallelAndTheSequentialLoopMakeTheSameGraph)
{
	const FFrameShape Shape{4, 4, 600.0, 300.0};
	std::vector<FTestLevel> Levels = BuildFrame(Shape);
	std::string Described[2];
	for (const bool bInSequence : {false, true})
	{
		SetTaskSwitch("bf.Debug.RunParallelForInSequence", bInSequence);
		FConnectedInstanceGraph Graph;
		FBFPipelineErrorList Errors;
		SetUpErrorList(Errors);
		RunTakedown(Graph, Levels, Errors);
		Described[bInSequence ? 1 : 0] = DescribeGraph(Graph);
	}
	EXPECT_FALSE(Described[0].empty());
	EXPECT_EQ(Described[0], Described[1]);
}
