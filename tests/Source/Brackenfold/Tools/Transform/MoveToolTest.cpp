// The move tool driven as its states drive it: the origin, traces, typed input, extrusion, copies
// and the back-out, over polylines of the focused level.
#include "Platform/Framework/Desktop/InProcessClipboard.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFBoundaryPolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFLengthMeasurePolylineRole.h"
#include "Source/Brackenfold/Tools/BFMoveTool.h"
#include "tests/Source/Brackenfold/Tools/Transform/TransformToolScene.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Segment 1, which the extrusion tests drag, is the east edge between nodes 1 and 2.
const std::vector<FVector2D> Square{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};

class MoveTool : public FTransformToolScene
{
protected:
	MoveTool() { A = Line(Square, UBFSpatialPolylineRole::StaticClass(), /*bClosed=*/true); }

	// Selects the keys, then sets the origin, which is where the tool records its step and begins
	// to move. A move tool that is already active is used again, so a test can start it idle and
	// go on with the same one.
	UBFMoveTool* StartMoving(const std::vector<FBFSelectionKey>& Keys, const FVector2D& Origin)
	{
		Selection()->SetObjectsSelected(Keys);
		auto* Tool = Cast<UBFMoveTool>(Tools()->ActiveTool.Get());
		if (Tool == nullptr)
		{
			Tool = Start<UBFMoveTool>();
		}
		Tool->SetMoveOrigin(At(Origin));
		return Tool;
	}

	UBFPolyLineData* A = nullptr;
};

TEST_F(MoveTool, ASelectionWithNothingMovableRecordsTheStepAndMovesNothing)
{
	// The key names the design option itself, which is no polyline, so the tool finds nothing to
	// move. It still enters its moving state, 2, and records a step that counts 0 objects.
	FBFSelectionKey OptionKey;
	OptionKey.MainObject = Option;
	OptionKey.KeyType = EBFSelectionKeyType::Object;
	UBFMoveTool* Tool = StartMoving({OptionKey}, {0, 0});
	EXPECT_EQ(LastStep(), "Moving 0 selected objects");
	EXPECT_EQ(Tool->ToolState, 2);
	Trace(Tool, {500, 0});
	EXPECT_TRUE(SamePoints(PointsOf(A->GetObjectId()), Square));
}

TEST_F(MoveTool, TheSelectionFollowsTheCursorAndAClickKeepsItAsOneStep)
{
	const size_t Before = HistorySize();
	UBFMoveTool* Tool = StartMoving(AllSegments(A), {0, 0});
	// Four segment keys of one polyline count as one object.
	EXPECT_EQ(LastStep(), "Moving 1 selected objects");
	EXPECT_EQ(Tool->GetSelectionPlaneMode(true), EBFSelectionPlaneMode::Custom);
	Trace(Tool, {200, 100});
	// Each trace is measured from the origin and not added to the last: after (200, 100) and (500,
	// 0) the square is off by (500, 0), not (700, 100).
	Trace(Tool, {500, 0});
	EXPECT_TRUE(SamePoints(PointsOf(A->GetObjectId()), {{500, 0}, {1500, 0}, {1500, 1000}, {500, 1000}}));
	// The pointer is kept because the test looks at the measure again after the tool has ended.
	UBFPolyLineData* Measure = Tool->GetLengthMeasureData();
	ASSERT_NE(Measure, nullptr);
	EXPECT_EQ(Tool->GetLengthMeasureData()->GetNodes()[1]->GetNodeCoords(), FVector2D(500, 0)) << "the measure follows";
	Tool->ResetTool();
	EXPECT_TRUE(Tool->IsIdle());
	EXPECT_EQ(Tool->GetTransformOperation(), nullptr);
	EXPECT_EQ(Tool->GetSelectionPlaneMode(true), EBFSelectionPlaneMode::Wysiwyg);
	EXPECT_EQ(HistorySize(), Before + 1);
	Trace(Tool, {900, 900});
	EXPECT_TRUE(SamePoints(PointsOf(A->GetObjectId()), {{500, 0}, {1500, 0}, {1500, 1000}, {500, 1000}})) << "idle, it moves nothing";
	Tools()->EndActiveTool();
	EXPECT_TRUE(Measure->IsBeingDeleted()) << "the measure is gone";
}

TEST_F(MoveTool, EscapeMidMovePutsEverythingBackAndLeavesNoStep)
{
	const size_t Before = HistorySize();
	UBFMoveTool* Tool = StartMoving(AllSegments(A), {0, 0});
	Trace(Tool, {300, 300});
	// Setting the origin recorded a step; backing out has to remove it as well as put the nodes
	// back.
	Tool->BackOut();
	EXPECT_TRUE(Tool->IsIdle());
	EXPECT_EQ(HistorySize(), Before);
	EXPECT_TRUE(SamePoints(PointsOf(A->GetObjectId()), Square)) << Describe(PointsOf(A->GetObjectId()));
	Tool->BackOut();
	EXPECT_EQ(HistorySize(), Before) << "idle, a back-out does nothing";
}

TEST_F(MoveTool, TheLengthInputTogglesByStateAndATypedDistanceApplies)
{
	UBFMoveTool* Tool = Start<UBFMoveTool>();
	Tool->ToggleLengthInput();
	EXPECT_EQ(Tool->ToolState, 0) << "idle: nothing";

	Tool = StartMoving(AllSegments(A), {0, 0});
	Trace(Tool, {1000, 1000});
	Tool->ToggleLengthInput();
	EXPECT_TRUE(Tool->IsAwaitingStart()) << "the overlay takes the keyboard";
	// Stands in for typing in the overlay: the field is written directly, so the change has to be
	// announced by hand for the tool to learn of it.
	auto* Length = Cast<UBFLengthMeasurePolylineRole>(Tool->GetLengthMeasureData()->GetRoleComponent());
	Length->Distance = 508.0f;
	Length->OnBrackenfoldPropertyChanged(Length->GetClass()->FindPropertyByName("Distance"));
	Trace(Tool, {2000, 2000});
	EXPECT_NEAR(PointsOf(A->GetObjectId())[0].X, 1000.0, 1e-3) << "awaiting, nothing moves";
	Tool->ToggleLengthInput();
	EXPECT_EQ(Tool->ToolState, 2);
	// 508 along the diagonal is 508 / sqrt(2) = 359.21 on each axis. The distance counts from the
	// origin, not from where the last trace left the square.
	EXPECT_NEAR(PointsOf(A->GetObjectId())[0].X, 359.21, 0.01) << "the typed distance from the origin towards the cursor";
	EXPECT_NEAR(PointsOf(A->GetObjectId())[0].Y, 359.21, 0.01);

	// Without a measure (one the focus tip could not take) the toggle resumes and a trace still moves.
	Tool->ClearMeasureWidgets();
	Tool->ToggleLengthInput();
	EXPECT_EQ(Tool->ToolState, 2);
	// With the typed length switched off, the cursor alone sets the distance again, and the trace
	// to (100, 0) puts node 0 at x = 100.
	Tool->GetTransformOperation()->bUseTypedLength = false;
	Trace(Tool, {100, 0});
	EXPECT_NEAR(PointsOf(A->GetObjectId())[0].X, 100.0, 1e-3);
	EXPECT_EQ(Tool->GetLengthMeasureData(), nullptr);
}

TEST_F(MoveTool, TheAxisLockReplaysTheLastTraceAtOnce)
{
	UBFMoveTool* Tool = StartMoving(AllSegments(A), {0, 0});
	Trace(Tool, {300, 100});
	// No new trace is sent: the toggle itself moves the square, dropping the y part of (300, 100).
	// Unlocking brings it back, so the tool must keep the trace as it came and not the locked
	// point.
	Tool->ToggleAxisLock();
	EXPECT_TRUE(SamePoints({PointsOf(A->GetObjectId())[0]}, {{300, 0}}));
	Tool->ToggleAxisLock();
	EXPECT_TRUE(SamePoints({PointsOf(A->GetObjectId())[0]}, {{300, 100}}));
}

TEST_F(MoveTool, ExtrusionFreesTheSelectedEdgeAndTwiceGivesTheStartNodesBackMovedAgain)
{
	// Kept as pointers, because the end of the test asks for the same node objects and not just
	// for equal positions.
	const std::vector<UBFNodeData*> StartNodes(A->GetNodes().begin(), A->GetNodes().end());
	UBFMoveTool* Tool = StartMoving({SegmentKey(A, 1)}, {1000, 500});
	Trace(Tool, {1500, 500});
	// Without extrusion the edge drags its neighbours along, as they share nodes 1 and 2 with it.
	EXPECT_TRUE(SamePoints(PointsOf(A->GetObjectId()), {{0, 0}, {1500, 0}, {1500, 1000}, {0, 1000}}));
	Tool->ToggleExtrudeMode();
	EXPECT_TRUE(Tool->bExtrudeApplied);
	// The corners at (1000, 0) and (1000, 1000) are filled again by extra nodes and the selected
	// edge stands free between them, so four nodes become six. The toggle does this at once,
	// without a trace.
	EXPECT_TRUE(SamePoints(PointsOf(A->GetObjectId()), {{0, 0}, {1000, 0}, {1500, 0}, {1500, 1000}, {1000, 1000}, {0, 1000}}))
		<< Describe(PointsOf(A->GetObjectId()));
	Trace(Tool, {1700, 500});
	EXPECT_TRUE(SamePoints(PointsOf(A->GetObjectId()), {{0, 0}, {1000, 0}, {1700, 0}, {1700, 1000}, {1000, 1000}, {0, 1000}}));

	Tool->ToggleExtrudeMode();
	EXPECT_FALSE(Tool->bExtrudeApplied);
	EXPECT_EQ(std::vector<UBFNodeData*>(A->GetNodes().begin(), A->GetNodes().end()), StartNodes) << "the start nodes";
	// The start nodes come back already moved by the last offset, 1700 - 1000 = 700, again without
	// a new trace.
	EXPECT_TRUE(SamePoints(PointsOf(A->GetObjectId()), {{0, 0}, {1700, 0}, {1700, 1000}, {0, 1000}})) << "moved again";
}

TEST_F(MoveTool, EndingAnExtrudedMoveCleansTheFoldedEdges)
{
	UBFMoveTool* Tool = StartMoving({SegmentKey(A, 1)}, {1000, 500});
	Trace(Tool, {1200, 500});
	Tool->ToggleExtrudeMode();
	Trace(Tool, {1500, 500});
	EXPECT_EQ(A->NumNodes(), 6);
	// Ending the move drops (1000, 0) and (1000, 1000), which now lie in the middle of the
	// straight edges from x = 0 to x = 1500, and six nodes become four.
	Tool->ResetTool();
	// The nodes the extrusion put in now lie on straight runs.
	EXPECT_TRUE(SamePoints(PointsOf(A->GetObjectId()), {{0, 0}, {1500, 0}, {1500, 1000}, {0, 1000}})) << Describe(PointsOf(A->GetObjectId()));
	EXPECT_FALSE(Tool->bExtrudeApplied);
}

TEST_F(MoveTool, CopiesStayAtTheStartAndGoAgainAndNeverOfDoNotCopy)
{
	UBFPolyLineData* Boundary = Line({{0, 2000}, {500, 2000}}, UBFBoundaryPolylineRole::StaticClass());
	std::vector<FBFSelectionKey> Keys = AllSegments(A);
	Keys.push_back(SegmentKey(Boundary, 0));
	UBFMoveTool* Tool = StartMoving(Keys, {0, 0});
	Trace(Tool, {2000, 0});
	// Toggled after the trace on purpose: the original is at x = 2000 by now, yet the copy has to
	// appear at the start position.
	Tool->ToggleCopy();
	ASSERT_EQ(Tool->GetCopies().size(), 1u) << "the boundary is never copied";
	UBFPolyLineData* Copy = Tool->GetCopies()[0];
	EXPECT_TRUE(SamePoints(PointsOf(Copy->GetObjectId()), Square)) << "the copy stays where the original started";
	EXPECT_NE(Copy->GetObjectId(), A->GetObjectId());
	EXPECT_TRUE(KeyPlan->KeyplanItems.Contains(Copy));
	Trace(Tool, {2500, 0});
	EXPECT_TRUE(SamePoints(PointsOf(Copy->GetObjectId()), Square)) << "the originals go on following";
	EXPECT_NEAR(PointsOf(A->GetObjectId())[0].X, 2500.0, 1e-3);

	Tool->ToggleCopy();
	EXPECT_TRUE(Tool->GetCopies().empty());
	EXPECT_TRUE(Copy->IsBeingDeleted());
	// The one line is A. The boundary lies in the same key plan, but DrawnLinesIn does not count
	// it.
	EXPECT_EQ(DrawnLinesIn(KeyPlan).size(), 1u) << "no copy is left behind";
}

TEST_F(MoveTool, WithoutTheMoveWithCopyFlagTheCopyToggleDoesNothing)
{
	// The flag is turned off before the tool starts.
	UseFeatureFlags("-disablefeatures=MoveWithCopy");
	UBFMoveTool* Tool = StartMoving(AllSegments(A), {0, 0});
	Trace(Tool, {2000, 0});
	Tool->ToggleCopy();
	EXPECT_TRUE(Tool->GetCopies().empty());
	EXPECT_EQ(DrawnLinesIn(KeyPlan).size(), 1u);
}

TEST_F(MoveTool, EachCopyGoesIntoTheKeyPlanOfItsOwnSource)
{
	UBFKeyPlanData* Other = UBFKeyPlanData::CreateKeyPlan(Project(), Building, "Other plan");
	Building->AddKeyPlan(Other);
	UBFLevelData* OtherLevel = Building->AddLevel("Other", Other);
	UBFPolyLineData* B = UBFPolyLineData::CreatePolyLine(Other, UBFSpatialPolylineRole::StaticClass(), false, {{0, 3000}, {800, 3000}});
	Other->KeyplanItems.Add(B);
	FBFSelectionKey OtherKey = SegmentKey(B, 0);
	// SegmentKey fills in the fixture's own key plan and level, so the containers are replaced by
	// those that really hold B.
	OtherKey.ParentHierarchy = {Other, OtherLevel, Placement, Option->Canvas};
	std::vector<FBFSelectionKey> Keys = AllSegments(A);
	// B comes last, so a tool that put every copy into the last source's key plan would fail the
	// checks on the first copy.
	Keys.push_back(OtherKey);
	UBFMoveTool* Tool = StartMoving(Keys, {0, 0});
	Trace(Tool, {2000, 0});
	Tool->ToggleCopy();
	ASSERT_EQ(Tool->GetCopies().size(), 2u);
	EXPECT_EQ(Tool->GetCopies()[0]->GetOuter(), KeyPlan);
	EXPECT_TRUE(KeyPlan->KeyplanItems.Contains(Tool->GetCopies()[0]));
	EXPECT_EQ(Tool->GetCopies()[1]->GetOuter(), Other) << "not into the last source's key plan";
	EXPECT_TRUE(Other->KeyplanItems.Contains(Tool->GetCopies()[1]));
	EXPECT_FALSE(KeyPlan->KeyplanItems.Contains(Tool->GetCopies()[1]));
}
}
