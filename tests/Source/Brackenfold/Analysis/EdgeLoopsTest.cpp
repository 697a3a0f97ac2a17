// Loops, loop components, the face tree and regions of hand-made plans, and the bounded walk over a
// broken half-edge set.
#include "KeyplanTopologySupport.h"

#include "Platform/Framework/Desktop/DesktopService.h"
#include "Platform/Framework/Desktop/RecordingCrashReporter.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFSpacesAnalysisData.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"

#include <gtest/gtest.h>

#include <vector>

using namespace KeyplanTopology;

namespace
{
	// Uses four consecutive ids from First, so squares in one draft need starting ids at least
	// four apart; the shapes use 1 and 11. Returning the draft lets callers go on adding nodes.
	FPlanDraft& Square(FPlanDraft& Draft, uint32 First, double X, double Y, double Size, uint32 Polyline)
	{
		Draft.Node(First, X, Y).Node(First + 1, X + Size, Y).Node(First + 2, X + Size, Y + Size).Node(First + 3, X, Y + Size);
		return Draft.Chain({First, First + 1, First + 2, First + 3}, true, Polyline);
	}

	// A plan and the counts expected from it. Loops counts both sides of the edges, so a plain
	// square has two: one inside and one outside.
	struct FShape
	{
		const char* Name;
		FPlanDraft Draft;
		int32 Loops;
		int32 Components;
		// The components directly under the root.
		int32 Roots;
		// Holes per region, in region order.
		std::vector<std::size_t> Holes;
	};

	std::vector<FShape> Shapes()
	{
		std::vector<FShape> Result;
		{
			FPlanDraft Draft;
			Result.push_back({"a single square", Square(Draft, 1, 0, 0, 100, 11), 2, 1, 1, {0}});
		}
		{
			FPlanDraft Draft;
			Square(Draft, 1, 0, 0, 100, 11);
			// Two loops per square make four. The squares share no node and stay two components,
			// but the inner one hangs below the outer, leaving one root. The outer region has one
			// hole, the inner none.
			Result.push_back({"a square inside a square", Square(Draft, 11, 30, 30, 20, 12), 4, 2, 1, {1, 0}});
		}
		{
			FPlanDraft Draft;
			// The segment ends on the square's edges at nodes outside its chain. Everything joins
			// into one component with three loops: two rooms and the outside.
			Square(Draft, 1, 0, 0, 100, 11).Node(5, 50, 0).Node(6, 50, 100).Segment(5, 6, 12);
			Result.push_back({"a square divided in two", Draft, 3, 1, 1, {0, 0}});
		}
		// A single loop runs along one side of the segment and back along the other; it encloses
		// nothing, so no region is expected.
		Result.push_back({"a lone segment", FPlanDraft().Node(1, 0, 0).Node(2, 100, 0).Segment(1, 2), 1, 1, 1, {}});
		{
			FPlanDraft Draft;
			Square(Draft, 1, 0, 0, 100, 11);
			Result.push_back({"two squares side by side", Square(Draft, 11, 200, 0, 100, 12), 4, 2, 2, {0, 0}});
		}
		{
			FPlanDraft Draft;
			// The triangle shares node 1 with the square, so both form one component. The triangle
			// is therefore not a hole: the room's loop passes around it through that node.
			Square(Draft, 1, 0, 0, 100, 11).Node(5, 30, 10).Node(6, 10, 30).Chain({1, 5, 6}, true, 12);
			Result.push_back({"an island touching its room at a node", Draft, 3, 1, 1, {0, 0}});
		}
		return Result;
	}

	TEST(EdgeLoops, ShapesGiveTheirLoopsComponentsTreeAndRegions)
	{
		FBFScopedFeatureFlags Flags;
		for (const FShape& Shape : Shapes())
		{
			SCOPED_TRACE(Shape.Name);
			FBFSpacesAnalysisData Data;
			FFaceStages Stages(Data);
			ASSERT_EQ(Stages.Run(Shape.Draft), nullptr);
			EXPECT_EQ(Data.TracedLoops.Loops.Num(), Shape.Loops);
			EXPECT_EQ(static_cast<int32>(Data.LoopComponents.Components.size()), Shape.Components);
			EXPECT_EQ(static_cast<int32>(Data.ComponentTree->Children.size()), Shape.Roots);
			std::vector<std::size_t> Holes;
			for (const std::vector<FBFPlanarEdgeLoop>& Region : Data.Regions)
			{
				// One loop of a region is its outer boundary and the rest are holes. The unsigned
				// subtraction relies on each region having at least one loop.
				Holes.push_back(Region.size() - 1);
			}
			EXPECT_EQ(Holes, Shape.Holes);
			for (const FBFHalfEdge& Record : Data.HalfEdges.Records)
			{
				EXPECT_TRUE(Data.TracedLoops.LoopByHalfEdge.Contains(Record.Key)) << "every half-edge lies in a loop";
			}
		}
	}

	TEST(EdgeLoops, ASquaresTwoLoopsHaveEqualAreasAndTheFirstBecomesTheOuterOne)
	{
		FBFScopedFeatureFlags Flags;
		FPlanDraft Draft;
		FBFSpacesAnalysisData Data;
		FFaceStages Stages(Data);
		Stages.Run(Square(Draft, 1, 0, 0, 100, 11));
		const FBFLoopComponent& Component = Data.LoopComponents.Components.front();
		EXPECT_FLOAT_EQ(Component.Outer.Area, 10000.0f);
		// Two loops are traced for the square, but Loops holds one, while Outer carries the key of
		// the first traced.
		ASSERT_EQ(Component.Loops.size(), 1u);
		EXPECT_EQ(Component.Outer.Key, Data.TracedLoops.Loops.begin()->Key);
		EXPECT_EQ(Component.Bounds.Max, FVector2D(100, 100));
		EXPECT_TRUE(Component.bFinalized);
	}

	// Three half-edges whose next relation is not one-to-one: a walk from the first never returns.
	TEST(EdgeLoops, AWalkThatDoesNotReturnEndsTheRunReportedAndAsksForARebuild)
	{
		const FBFHalfEdgeKey A(FBFPlanEdge(PlanId(1), PlanId(2)), 1);
		const FBFHalfEdgeKey B(FBFPlanEdge(PlanId(2), PlanId(3)), 1);
		const FBFHalfEdgeKey C(FBFPlanEdge(PlanId(3), PlanId(2)), 0);
		FBFSpacesAnalysisData Data;
		// Each record gives its key, its tail and its next half-edge. A leads to B, B to C and C
		// back to B, so the walk circles between B and C without meeting A again.
		Data.HalfEdges.Add({A, PlanId(1), B});
		Data.HalfEdges.Add({B, PlanId(2), C});
		Data.HalfEdges.Add({C, PlanId(3), B});
		// Set by hand, because no earlier stage runs here to report a change.
		Data.bTopologyChanged = true;
		FRecordingCrashReporter Reporter;
		// Declared after Reporter, so it is destroyed first and the service never outlives the
		// object it refers to.
		TScopedDesktopService<ICrashReporter> Scope(Reporter);
		FBFTraceEdgeLoopsStage Trace(&Data);
		Trace.Execute(nullptr);
		EXPECT_TRUE(Trace.bAborted);
		EXPECT_TRUE(Data.bForceRebuild);
		EXPECT_EQ(Reporter.GetMessages().size(), 1u);
	}
}
