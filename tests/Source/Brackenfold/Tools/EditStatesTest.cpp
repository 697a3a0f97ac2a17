// The point edit, split, join and measure states in the running machine: which edge of the click
// each reacts to, Escape returning at once with nothing of the tool left, the join's one step, Tab
// through overlapping candidates, and the measure state's leaving and window close.
#include "tests/Source/Brackenfold/Tools/PlanViewScene.h"

#include "Platform/Framework/Desktop/MessageDialog.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFLengthMeasurePolylineRole.h"
#include "Source/Brackenfold/FSMStates/BFFSMJoinToolState.h"
#include "Source/Brackenfold/FSMStates/BFFSMMeasureToolState.h"
#include "Source/Brackenfold/FSMStates/BFFSMPointEditState.h"
#include "Source/Brackenfold/FSMStates/BFFSMSplitToolState.h"
#include "Source/Brackenfold/Tools/BFPointEditTool.h"
#include "Source/Brackenfold/Tools/BFSplitTool.h"

#include <string>
#include <vector>

namespace
{
// Drives the edit states as a user would, through injected actions, mouse moves and clicks on a
// plan view, and reads the outcome from the current state, the polylines' nodes and the measure
// lines. The tests enter each tool by its shortcut from the select state and leave by Escape, by
// abort or by the tool's own return. The order of steps matters: a cursor move has to find its
// line before a press, and frames are stepped one by one where a change of state is pending.
class EditStates : public FPlanViewScene
{
protected:
	EditStates()
		: FPlanViewScene({1000.0, 500.0})
	{
	}
};
}

TEST_F(EditStates, PointEditActsOnThePressAndSplitOnTheRelease)
{
	UBFPolyLineData* Wall = AddLine({{0, 0}, {1016, 0}});
	Action(BFInputActions::PointEditToolShortcut);
	ASSERT_TRUE(Current()->IsA<UBFFSMPointEditState>());
	MoveOver({500, 2});
	Press();
	EXPECT_EQ(Wall->NumNodes(), 3) << "the point edit inserts on the press";
	Release();
	EXPECT_EQ(Wall->NumNodes(), 3);
	Action(BFInputActions::EscapeAction, IE_Released);
	Frame();

	// This line lies 1000 away from the first, so the split finds it alone under the cursor.
	UBFPolyLineData* Other = AddLine({{0, 1000}, {1016, 1000}});
	Action(BFInputActions::SplitToolShortcut);
	ASSERT_TRUE(Current()->IsA<UBFFSMSplitToolState>());
	MoveOver({300, 1002});
	Press();
	EXPECT_EQ(Other->NumNodes(), 2) << "the split waits for the release";
	Release();
	// The node count is 2 before and after the cut, so the end node's X and the number of lines
	// below are what prove it.
	EXPECT_EQ(Other->NumNodes(), 2) << "cut: the polyline keeps its first half";
	EXPECT_NEAR(Other->GetNodes()[1]->GetNodeCoords().X, 300.0, 5.0);
	// Three lines: the wall, which gained a node but was not divided, and the two halves of the
	// cut one.
	EXPECT_EQ(Lines(UBFSpatialPolylineRole::StaticClass()).size(), 3u);
}

TEST_F(EditStates, EscapeReturnsAtOnceAndTheNextToolFindsNothingLeft)
{
	AddLine({{0, 0}, {1016, 0}});
	// Each visit's trace lies elsewhere: only a changed trace reaches the tool.
	double CursorX = 200.0;
	for (const FName Shortcut : {BFInputActions::PointEditToolShortcut, BFInputActions::SplitToolShortcut})
	{
		for (const FName Abort : {BFInputActions::EscapeAction, BFInputActions::AbortAction})
		{
			Action(Shortcut);
			ASSERT_FALSE(Current()->IsA<UBFFSMWorkspaceSelectState>()) << Shortcut.ToString();
			// The four visits hover at X 300, 400, 500 and 600, all within the line's length of
			// 1016.
			CursorX += 100.0;
			MoveOver({CursorX, 2});
			// Shows that there is a preview to remove; without it the emptiness checks after the
			// abort would pass for nothing.
			ASSERT_EQ(Lines(UBFLengthMeasurePolylineRole::StaticClass()).size(), 2u) << "the preview's measures";
			Action(Abort, IE_Released);
			EXPECT_TRUE(Current()->IsA<UBFFSMWorkspaceSelectState>()) << Shortcut.ToString() << " " << Abort.ToString();
			EXPECT_NE(SelectTool(), nullptr) << "the parent's tool is active";
			EXPECT_TRUE(Lines(UBFLengthMeasurePolylineRole::StaticClass()).empty());
			EXPECT_TRUE(Tools()->Overlays.GetPoints(EBFOverlayType::PointEditToolPreview).empty());
		}
	}
}

TEST_F(EditStates, AJoinWithNothingEligibleChangesNothingAndReturnsOnTheNextUpdate)
{
	// A closed polyline has no open end to join.
	UBFPolyLineData* Closed = AddLine({{0, 0}, {100, 0}, {100, 100}}, UBFSpatialPolylineRole::StaticClass(), true);
	Select({SegmentKey(Closed, 0)});
	const size_t History = HistorySize();
	// The shortcut is injected directly and the frames are run singly, so that the state can be
	// seen between its entry and its return.
	Controller->InjectInputAction(BFInputActions::JoinToolShortcut, IE_Pressed);
	Frame();
	EXPECT_TRUE(Current()->IsA<UBFFSMJoinToolState>()) << "entered, the return pending";
	Frame();
	EXPECT_TRUE(Current()->IsA<UBFFSMWorkspaceSelectState>());
	EXPECT_EQ(HistorySize(), History);
	EXPECT_EQ(Closed->NumNodes(), 3);
}

TEST_F(EditStates, TabStepsThroughOverlappingCandidates)
{
	// Both lines have the same coordinates, so the cursor's place cannot decide between them.
	UBFPolyLineData* A = AddLine({{0, 0}, {1016, 0}});
	UBFPolyLineData* B = AddLine({{0, 0}, {1016, 0}});
	Action(BFInputActions::PointEditToolShortcut);
	MoveOver({500, 1});
	FBFSelectionKey First;
	ASSERT_TRUE(Selection()->GetFirstHoveredKey(First));
	Action(BFInputActions::Tab, IE_Pressed);
	FBFSelectionKey Second;
	ASSERT_TRUE(Selection()->GetFirstHoveredKey(Second));
	EXPECT_NE(First.MainObject, Second.MainObject) << "the other line of the two";
	// Which line comes first is left open; both keys just have to name one of these two.
	for (const FBFSelectionKey& Key : {First, Second})
	{
		EXPECT_TRUE(Key.MainObject == A || Key.MainObject == B);
	}
}

TEST_F(EditStates, TheMeasureStateLeavesItsMeasuresAndAsksBeforeTheWindowCloses)
{
	Action(BFInputActions::MeasureToolShortcut);
	ASSERT_TRUE(Current()->IsA<UBFFSMMeasureToolState>());
	ClickAt({0, 500});
	ClickAt({1000, 500});
	// The answer must be queued before the request, which raises the dialog during the call.
	// Cancel keeps the window open.
	Dialogs.QueueAnswer(EAppReturnType::Cancel);
	Window->RequestDestroyWindow();
	EXPECT_EQ(Dialogs.GetDialogs().size(), 1u) << "closing the window asks about the unsaved measure";
	EXPECT_FALSE(Window->IsDestroyed());
	Action(BFInputActions::EscapeAction, IE_Released);
	Frame();
	EXPECT_TRUE(Current()->IsA<UBFFSMWorkspaceSelectState>()) << "Escape with no measure open leaves";
	// The finished measure outlives both the cancelled close and the leaving of the state, unlike
	// the previews of the point edit and split.
	EXPECT_EQ(Lines(UBFLengthMeasurePolylineRole::StaticClass()).size(), 1u);
}
