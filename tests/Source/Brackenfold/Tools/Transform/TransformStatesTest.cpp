// The move, rotate, scale and mirror states and the drag and marquee child states in the running
// machine over a plan view, entered as the select state enters them. The mouse moves through the
// viewport client, so the tools see the cursor as the engine frame traces it; clicks and keys
// arrive as actions.
#include "Platform/Framework/Components/InputComponent.h"
#include "Platform/Object/Package.h"
#include "Source/Brackenfold/BFInputActionNames.h"
#include "Source/Brackenfold/FSMStates/BFFSMDragState.h"
#include "Source/Brackenfold/FSMStates/BFFSMDragStateUserData.h"
#include "Source/Brackenfold/FSMStates/BFFSMMarqueeSelectState.h"
#include "Source/Brackenfold/FSMStates/BFFSMMarqueeSelectStateUserData.h"
#include "Source/Brackenfold/FSMStates/BFFSMMirrorState.h"
#include "Source/Brackenfold/FSMStates/BFFSMMoveState.h"
#include "Source/Brackenfold/FSMStates/BFFSMPanCameraState.h"
#include "Source/Brackenfold/FSMStates/BFFSMRotateState.h"
#include "Source/Brackenfold/FSMStates/BFFSMScaleState.h"
#include "Source/Brackenfold/Tools/BFMarqueeSelectTool.h"
#include "Source/Brackenfold/Tools/BFMirrorTool.h"
#include "Source/Brackenfold/Tools/BFMoveTool.h"
#include "Source/Brackenfold/Tools/BFRotateTool.h"
#include "Source/Brackenfold/Tools/BFScaleTool.h"
#include "Source/Brackenfold/Utils/BFDataUtils.h"
#include "tests/Source/Brackenfold/Tools/PlanViewScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
// Works on one closed square of 1000 by 1000 whose four segments are selected. Cancelling a
// transform can replace the project's objects, so the ids are kept beside the pointers: reads go
// through the ids, and the pointers are good again only after SelectTheSquareAgain.
class TransformStates : public FPlanViewScene
{
protected:
	TransformStates()
	{
		// With snapping suspended the square's own nodes and edges do not pull the cursor, so the
		// expected coordinates follow from the mouse position alone.
		Tools()->bSnappingSuspended = true;
		A = AddLine({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}, UBFSpatialPolylineRole::StaticClass(), true);
		Select({SegmentKey(A, 0), SegmentKey(A, 1), SegmentKey(A, 2), SegmentKey(A, 3)});
			LineId = A->GetObjectId();
		OptionId = Option->GetObjectId();
		PlacementId = Placement->GetObjectId();
		KeyPlanId = KeyPlan->GetObjectId();
		LevelId = Level->GetObjectId();
	}

	// One frame runs after the entry. A state that leaves at its first update is still current
	// when this returns, so a test of such a state needs a further Frame.
	void Enter(UClass* StateClass, UObject* Data = nullptr)
	{
		Select()->EnterChildStateNative(StateClass, Data, FNativeStateReturnMethod());
		Frame();
	}
	// The mouse over the ground point, to the nearest pixel.
	void Cursor(const FVector2D& Point) { MoveOver(Point); }
	// The event matters: the move and rotate states act on the press, while the scale, drag and
	// marquee states act on the release and need IE_Released passed in.
	void Click(EInputEvent Event = IE_Pressed) { Action(BFInputActions::SelectExclusive, Event); }
	void Escape() { Action(BFInputActions::EscapeAction, IE_Released); }
	FVector2D FirstNode() const { return NodeAt(0); }
	// The polyline is looked up by id on each call, so the result holds after a revert, when A may
	// point to a replaced object. A polyline that is not found gives (-1, -1), which no test
	// expects. The index is not checked and must be 0 to 3 for the square.
	FVector2D NodeAt(int32 Index) const
	{
		const auto* Polyline = Cast<UBFPolyLineData>(BFDataUtils::FindObjectByGuid(Project(), LineId, UBFPolyLineData::StaticClass()));
		return Polyline != nullptr ? Polyline->GetNodes()[static_cast<size_t>(Index)]->GetNodeCoords() : FVector2D(-1, -1);
	}
	// A reverted step puts a copy of the project in place: the square is found and selected again.
	void SelectTheSquareAgain()
	{
		Option = Project()->FindObjectByGuid<UBFTopLevelDesignOptionData>(OptionId);
		Placement = Project()->FindObjectByGuid<UBFBuildingPlacementData>(PlacementId);
		KeyPlan = Project()->FindObjectByGuid<UBFKeyPlanData>(KeyPlanId);
		FindLevelAgain(LevelId);
		A = Project()->FindObjectByGuid<UBFPolyLineData>(LineId);
		// A failed assertion returns from this helper only; the calling test goes on.
		ASSERT_TRUE(Option != nullptr && Placement != nullptr && KeyPlan != nullptr && A != nullptr);
		// The keys are built from the polyline just found, so the selection comes last. Keys of
		// the old object would not select the new one.
		Select({SegmentKey(A, 0), SegmentKey(A, 1), SegmentKey(A, 2), SegmentKey(A, 3)});
	}
	// Within a pixel of the plan view: the mouse is set to whole pixels.
	testing::AssertionResult FirstNodeNear(const FVector2D& Expected) const
	{
		const FVector2D Node = FirstNode();
		// The tolerance is 5 ground units on each axis: for an expected (250, 0), a node at (247,
		// 0) passes and one at (256, 0) does not.
		return Node.Equals(Expected, 5.0) ? testing::AssertionSuccess() : testing::AssertionFailure() << "the first node is at " << Node.ToString();
	}
	// Null when the active tool is of another type, so a test reads through it only while the
	// matching state is current.
	template <typename ToolType> ToolType* ActiveTool() const { return Cast<ToolType>(Tools()->ActiveTool.Get()); }
	// Taken before a child state is entered and compared after it has left, the count shows
	// whether the state removed the bindings it added.
	int32 Bindings() const { return Controller->InputComponent->GetNumActionBindings(); }

	UBFPolyLineData* A = nullptr;
	FGuid LineId, OptionId, PlacementId, KeyPlanId, LevelId;
};

TEST_F(TransformStates, TheMoveStateSetsTheOriginMovesAndKeepsTheMoveOnTheNextClick)
{
	const size_t Before = HistorySize();
	Enter(UBFFSMMoveState::StaticClass());
	ASSERT_TRUE(Current()->IsA<UBFFSMMoveState>());
	Cursor({0, 0});
	Click();
	// State 2 is the move under way: the origin is set and the square follows the cursor.
	ASSERT_EQ(ActiveTool<UBFMoveTool>()->ToolState, 2);
	Cursor({250, 0});
	EXPECT_TRUE(FirstNodeNear({250, 0}));
	Click();
	// The click ends the tool; the change back to the select state is seen after the next frame.
	Frame();
	EXPECT_TRUE(Current()->IsA<UBFFSMWorkspaceSelectState>());
	EXPECT_TRUE(FirstNodeNear({250, 0}));
	// The mouse moves between the two clicks shift the square as well, yet the whole move is a
	// single step.
	EXPECT_EQ(HistorySize(), Before + 1);
}

TEST_F(TransformStates, EscapeEnterAndTabActByTheMoveToolsState)
{
	Enter(UBFFSMMoveState::StaticClass());
	Action(BFInputActions::Enter, IE_Released);
	EXPECT_TRUE(ActiveTool<UBFMoveTool>()->IsIdle()) << "nothing to resume";
	Cursor({0, 0});
	Click();
	Cursor({300, 0});
	// Toggling the constraint mode during a move starts typed input, and the tool then waits for
	// Enter, Tab or Escape to resume.
	Action(BFInputActions::ToggleConstraintMode, IE_Released);
	ASSERT_TRUE(ActiveTool<UBFMoveTool>()->IsAwaitingStart());
	Escape();
	EXPECT_EQ(ActiveTool<UBFMoveTool>()->ToolState, 2) << "Escape during typed input resumes";
	EXPECT_TRUE(Current()->IsA<UBFFSMMoveState>());
	Action(BFInputActions::ToggleConstraintMode, IE_Released);
	Action(BFInputActions::Tab, IE_Released);
	EXPECT_EQ(ActiveTool<UBFMoveTool>()->ToolState, 2) << "Tab resumes";
	// The tool is back in state 2, so the same key that resumed above now cancels the move.
	Escape();
	Frame();
	EXPECT_TRUE(Current()->IsA<UBFFSMWorkspaceSelectState>()) << "a second Escape cancels";
	// Compared exactly, unlike a node placed by the mouse: cancelling puts back the stored
	// coordinates, with no pixel rounding in them.
	EXPECT_EQ(FirstNode(), FVector2D(0, 0));
}

TEST_F(TransformStates, TheMoveStateWithoutASelectionReturnsAtTheNextUpdate)
{
	// Cleared before the entry, as the state looks for something to move when it starts.
	Selection()->ClearDriverSelection();
	Select()->EnterChildStateNative(UBFFSMMoveState::StaticClass(), nullptr, FNativeStateReturnMethod());
	Frame();
	EXPECT_TRUE(Current()->IsA<UBFFSMMoveState>()) << "entered";
	Frame();
	EXPECT_TRUE(Current()->IsA<UBFFSMWorkspaceSelectState>()) << "and left at the next update";
}

TEST_F(TransformStates, TheCameraIsNotPannedWhileAMoveIsUnderWay)
{
	Enter(UBFFSMMoveState::StaticClass());
	Cursor({0, 0});
	Click();
	// The pan state leaves again at its first update without a held key: it is looked for at once.
	Action(BFInputActions::PanCamera, IE_Pressed);
	EXPECT_TRUE(Current()->IsA<UBFFSMMoveState>());
	Escape();
	Frame();
	// The Escape reverted the move, so the square has to be selected again. Without a selection
	// the move state would leave by itself and the second half would not test the pan.
	SelectTheSquareAgain();
	Enter(UBFFSMMoveState::StaticClass());
	Action(BFInputActions::PanCamera, IE_Pressed);
	EXPECT_TRUE(Current()->IsA<UBFFSMPanCameraState>()) << "idle, the pan goes ahead";
}

TEST_F(TransformStates, RotateAndScaleResumeOnTheFirstEscapeAndRevertOnTheSecond)
{
	// Both tools number their states alike here: 0 is idle, 1 follows the first click, 3 follows
	// the second and transforms with the cursor, and 2 is typed input.
	for (UClass* StateClass : {UBFFSMRotateState::StaticClass(), UBFFSMScaleState::StaticClass()})
	{
			// Rotate listens to the press and scale to the release. The opposite event is sent
			// first, to show that one physical click does not count twice.
			const EInputEvent ClickEvent = StateClass == UBFFSMScaleState::StaticClass() ? IE_Released : IE_Pressed;
		const size_t Before = HistorySize();
		Enter(StateClass);
		ASSERT_EQ(Current()->GetClass(), StateClass);
		// Called anew for each check, so it reads whichever of the two tools is active at that
		// moment.
		auto State = [this]() { return Tools()->ActiveTool->IsA<UBFRotateTool>() ? ActiveTool<UBFRotateTool>()->ToolState : ActiveTool<UBFScaleTool>()->ToolState; };
		Cursor({0, 0});
		Click(ClickEvent == IE_Pressed ? IE_Released : IE_Pressed);
		EXPECT_EQ(State(), 0) << StateClass->GetName() << ": the other button event does nothing";
		Click(ClickEvent);
		EXPECT_EQ(State(), 1) << StateClass->GetName();
		Cursor({500, 0});
		Click(ClickEvent);
		EXPECT_EQ(State(), 3) << StateClass->GetName();
		Cursor({0, 1000});
		// Node 2 is the corner opposite the first click at (0, 0). Node 0 lies on that point and
		// would stay put under a turn or a scale about it, so it could not show the change.
		EXPECT_NE(NodeAt(2), FVector2D(1000, 1000)) << StateClass->GetName() << ": transformed";
		Action(BFInputActions::ToggleConstraintMode, IE_Released);
		EXPECT_EQ(State(), 2) << StateClass->GetName();
		Escape();
		EXPECT_EQ(State(), 3) << StateClass->GetName() << ": resumed";
		EXPECT_EQ(Current()->GetClass(), StateClass);
		Action(BFInputActions::ToggleConstraintMode, IE_Released);
		Action(BFInputActions::Enter, IE_Released);
		EXPECT_EQ(State(), 3) << StateClass->GetName() << ": Enter resumes";
		Escape();
		Frame();
		EXPECT_TRUE(Current()->IsA<UBFFSMWorkspaceSelectState>()) << StateClass->GetName();
		EXPECT_EQ(HistorySize(), Before) << StateClass->GetName();
		EXPECT_EQ(NodeAt(2), FVector2D(1000, 1000)) << StateClass->GetName() << ": reverted";
		// The next pass needs a selected square, and the revert has replaced the objects behind
		// the old one.
		SelectTheSquareAgain();
	}
}

TEST_F(TransformStates, TheMirrorStateReturnsWhenItsToolEnds)
{
	Enter(UBFFSMMirrorState::StaticClass());
	ASSERT_TRUE(Current()->IsA<UBFFSMMirrorState>());
	// The two clicks set the mirror line along the square's right side, x = 1000, which takes a
	// point at x to 2000 - x: the corner (0, 0) maps to (2000, 0).
	Cursor({1000, 0});
	Click();
	EXPECT_TRUE(ActiveTool<UBFMirrorTool>()->IsFirstPointSet());
	Cursor({1000, 1000});
	Click();
	Frame();
	EXPECT_TRUE(Current()->IsA<UBFFSMWorkspaceSelectState>());
	// The four selected segments belong to one polyline, and the step's name counts them as 1
	// object.
	EXPECT_EQ(LastUndo(), "Mirroring 1 selected objects");

	Selection()->ClearDriverSelection();
	Enter(UBFFSMMirrorState::StaticClass());
	Frame();
	EXPECT_TRUE(Current()->IsA<UBFFSMWorkspaceSelectState>()) << "nothing to mirror";
}

TEST_F(TransformStates, ADragMovesFromThePressAndEscapeUndoesItsMove)
{
	const int32 SelectBindings = Bindings();
	// The cancelled drag comes first because it leaves the square at (0, 0). After a kept drag the
	// first node would start near (400, 0), and the same expectations would no longer hold.
	for (const bool bCancel : {true, false})
	{
		const size_t Before = HistorySize();
		Cursor({0, 0});
		// The press as the select state hands it over.
		auto* Data = NewObject<UBFFSMDragStateUserData>(GetTransientPackage());
		// The traced press serves as the move's origin, so the square follows the next mouse move
		// without a click.
		Data->CursorContext = TraceOver({0, 0});
		Enter(UBFFSMDragState::StaticClass(), Data);
		ASSERT_TRUE(Current()->IsA<UBFFSMDragState>());
		Cursor({400, 0});
		EXPECT_TRUE(FirstNodeNear({400, 0}));
		if (bCancel)
		{
			Escape();
		}
		else
		{
			Action(BFInputActions::ToggleConstraintMode, IE_Released);
			ASSERT_TRUE(ActiveTool<UBFMoveTool>()->IsAwaitingStart());
			Click(IE_Released);
			EXPECT_TRUE(Current()->IsA<UBFFSMDragState>()) << "a release while awaiting the start keeps the drag";
			// Enter ends the typed input; the release after it is the one that finishes the drag.
			Action(BFInputActions::Enter, IE_Released);
			Click(IE_Released);
		}
		Frame();
		EXPECT_TRUE(Current()->IsA<UBFFSMWorkspaceSelectState>());
		EXPECT_TRUE(bCancel ? FirstNode() == FVector2D(0, 0) : FirstNodeNear({400, 0}));
		EXPECT_EQ(HistorySize(), bCancel ? Before : Before + 1);
		EXPECT_EQ(Bindings(), SelectBindings) << "no binding of the drag is left";
		SelectTheSquareAgain();
	}
}

TEST_F(TransformStates, TheMarqueeStatePassesShiftAndZoomToItsTool)
{
	const int32 SelectBindings = Bindings();
	auto* Data = NewObject<UBFFSMMarqueeSelectStateUserData>(GetTransientPackage());
	Data->SelectionMode = 2;
	Enter(UBFFSMMarqueeSelectState::StaticClass(), Data);
	ASSERT_TRUE(Current()->IsA<UBFFSMMarqueeSelectState>());
	UBFMarqueeSelectTool* Tool = ActiveTool<UBFMarqueeSelectTool>();
	EXPECT_EQ(Tool->SelectionMode, 2);
	Action(BFInputActions::Shift, IE_Pressed);
	// Shift sets the mode outright: 1 while held and 0 once released, not the 2 the state was
	// entered with.
	EXPECT_EQ(Tool->SelectionMode, 1);
	Action(BFInputActions::Shift, IE_Released);
	EXPECT_EQ(Tool->SelectionMode, 0);
	Action(BFInputActions::ZoomSelected, IE_Pressed);
	EXPECT_TRUE(Tool->bIsZoomMarquee);
	EXPECT_EQ(Selection()->GetSelectedKeyCount(), 0) << "the zoom clears the selection";
	Action(BFInputActions::ZoomSelected, IE_Released);
	EXPECT_FALSE(Tool->bIsZoomMarquee);
	Click(IE_Released);
	Frame();
	EXPECT_TRUE(Current()->IsA<UBFFSMWorkspaceSelectState>());
	EXPECT_EQ(Bindings(), SelectBindings) << "no binding of the marquee is left";
	// The rectangle belongs to the viewport client, not to the tool, so it has to be cleared when
	// the state ends.
	EXPECT_FALSE(ViewportClient()->GetMarquee().has_value());
}

TEST_F(TransformStates, ClosingTheWindowMidDragOrMarqueeAsks)
{
	for (UClass* StateClass : {UBFFSMDragState::StaticClass(), UBFFSMMarqueeSelectState::StaticClass()})
	{
		Project()->bDirty = true;
		// The two data classes have no common pointer type for the conditional to pick, so one
		// side is cast to UObject* and the other converts to it.
		UObject* Data = StateClass == UBFFSMDragState::StaticClass() ? static_cast<UObject*>(NewObject<UBFFSMDragStateUserData>(GetTransientPackage()))
																	 : NewObject<UBFFSMMarqueeSelectStateUserData>(GetTransientPackage());
		Enter(StateClass, Data);
		ASSERT_EQ(Current()->GetClass(), StateClass);
		const size_t Asked = Dialogs.GetDialogs().size();
		// The answer must be queued before the close is requested, as the question is asked and
		// answered inside that call.
		Dialogs.QueueAnswer(EAppReturnType::Cancel);
		Window->RequestDestroyWindow();
		ASSERT_EQ(Dialogs.GetDialogs().size(), Asked + 1) << StateClass->GetName();
		EXPECT_EQ(Dialogs.GetDialogs().back().Message, "Save changes?");
		EXPECT_FALSE(Window->IsDestroyed());
		// Cancel kept both the window and the child state alive; Escape returns to the select
		// state, from which the next pass enters.
		Escape();
		Frame();
	}
}
}
