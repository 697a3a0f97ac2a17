// The move, rotate, scale and mirror states and the drag and marquee child states in the running
// machine, entered as the select state enters them. The cursor is the controller's trace and is
// handed to the active tool as the tools manager would; clicks and keys arrive as actions.
#include "Platform/Framework/Components/InputComponent.h"
#include "Platform/Object/Package.h"
#include "Source/Brackenfold/BFInputActionNames.h"
#include "Source/Brackenfold/FSMStates/BFFSMDragState.h"
#include "Source/Brackenfold/FSMStates/BFFSMDragStateUserData.h"
#include "Source/Brackenfold/FSMStates/BFFSMMarqueeSelectState.h"
#include "Source/Brackenfold/FSMStates/BFFSMMarqueeSelectStateUserData.h"
#include "Source/Brackenfold/FSMStates/BFFSMMirrorState.h"
#include "Source/Brackenfold/FSMStates/BFFSMMoveState.h"
#include "Source/Brackenfold/FSMStates/BFFSMRotateState.h"
#include "Source/Brackenfold/FSMStates/BFFSMScaleState.h"
#include "Source/Brackenfold/Tools/BFMarqueeSelectTool.h"
#include "Source/Brackenfold/Tools/BFMirrorTool.h"
#include "Source/Brackenfold/Tools/BFMoveTool.h"
#include "Source/Brackenfold/Tools/BFRotateTool.h"
#include "Source/Brackenfold/Tools/BFScaleTool.h"
#include "Source/Brackenfold/Utils/BFDataUtils.h"
#include "tests/Source/Brackenfold/Tools/SelectStateScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
class TransformStates : public FSelectStateScene
{
protected:
	TransformStates()
	{
		// The tools manager counts its first half second as a camera zoom.
		Frame(40);
		Tools()->bSnappingSuspended = true;
		A = AddLine({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}, UBFSpatialPolylineRole::StaticClass(), true);
		Select({SegmentKey(A, 0), SegmentKey(A, 1), SegmentKey(A, 2), SegmentKey(A, 3)});
	}

	void Enter(UClass* StateClass, UObject* Data = nullptr)
	{
		Select()->EnterChildStateNative(StateClass, Data, FNativeStateReturnMethod());
		Frame();
	}
	// The controller's trace at the point, followed by the active tool.
	void Cursor(const FVector2D& Point)
	{
		FBFCursorContext Context;
		Context.Point = FBFPlanePoint(Point, FPlane(0.0, 0.0, 1.0, 0.0));
		Controller->LastMouseTrace = Context;
		if (UBFTool* Tool = Tools()->ActiveTool.Get())
		{
			Tool->bIgnoreMouseMoveTraces = true;
			Tool->HandleMouseMoveTrace(Context, FBFAppSnapState());
		}
	}
	void Click(EInputEvent Event = IE_Pressed) { Action(BFInputActions::SelectExclusive, Event); }
	void Escape() { Action(BFInputActions::EscapeAction, IE_Released); }
	FVector2D FirstNode() const
	{
		const auto* Polyline = Cast<UBFPolyLineData>(BFDataUtils::FindObjectByGuid(Project(), LineId, UBFPolyLineData::StaticClass()));
		return Polyline != nullptr ? Polyline->GetNodes()[0]->GetNodeCoords() : FVector2D(-1, -1);
	}
	template <typename ToolType> ToolType* ActiveTool() const { return Cast<ToolType>(Tools()->ActiveTool.Get()); }
	int32 Bindings() const { return Controller->InputComponent->GetNumActionBindings(); }

	UBFPolyLineData* A = nullptr;
	FGuid LineId;
};

TEST_F(TransformStates, EscapeEnterAndTabActByTheMoveToolsState)
{
	LineId = A->GetObjectId();
	Enter(UBFFSMMoveState::StaticClass());
	Action(BFInputActions::Enter, IE_Released);
	EXPECT_TRUE(ActiveTool<UBFMoveTool>()->IsIdle()) << "nothing to resume";
	Cursor({0, 0});
	Click();
	Cursor({300, 0});
	Action(BFInputActions::ToggleConstraintMode, IE_Released);
	ASSERT_TRUE(ActiveTool<UBFMoveTool>()->IsAwaitingStart());
	Escape();
	EXPECT_EQ(ActiveTool<UBFMoveTool>()->ToolState, 2) << "Escape during typed input resumes";
	EXPECT_TRUE(Current()->IsA<UBFFSMMoveState>());
	Action(BFInputActions::ToggleConstraintMode, IE_Released);
	Action(BFInputActions::Tab, IE_Released);
	EXPECT_EQ(ActiveTool<UBFMoveTool>()->ToolState, 2) << "Tab resumes";
	Escape();
	Frame();
	EXPECT_TRUE(Current()->IsA<UBFFSMWorkspaceSelectState>()) << "a second Escape cancels";
	EXPECT_EQ(FirstNode(), FVector2D(0, 0));
}

TEST_F(TransformStates, TheMirrorStateReturnsWhenItsToolEnds)
{
	Enter(UBFFSMMirrorState::StaticClass());
	ASSERT_TRUE(Current()->IsA<UBFFSMMirrorState>());
	Cursor({1000, 0});
	Click();
	EXPECT_TRUE(ActiveTool<UBFMirrorTool>()->IsFirstPointSet());
	Cursor({1000, 1000});
	Click();
	Frame();
	EXPECT_TRUE(Current()->IsA<UBFFSMWorkspaceSelectState>());
	EXPECT_EQ(LastUndo(), "Mirroring 1 selected objects");

	Selection()->ClearDriverSelection();
	Enter(UBFFSMMirrorState::StaticClass());
	Frame();
	EXPECT_TRUE(Current()->IsA<UBFFSMWorkspaceSelectState>()) << "nothing to mirror";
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
	EXPECT_FALSE(ViewportClient()->GetMarquee().has_value());
}

TEST_F(TransformStates, ClosingTheWindowMidDragOrMarqueeAsks)
{
	for (UClass* StateClass : {UBFFSMDragState::StaticClass(), UBFFSMMarqueeSelectState::StaticClass()})
	{
		Project()->bDirty = true;
		UObject* Data = StateClass == UBFFSMDragState::StaticClass() ? static_cast<UObject*>(NewObject<UBFFSMDragStateUserData>(GetTransientPackage()))
																	 : NewObject<UBFFSMMarqueeSelectStateUserData>(GetTransientPackage());
		Enter(StateClass, Data);
		ASSERT_EQ(Current()->GetClass(), StateClass);
		const size_t Asked = Dialogs.GetDialogs().size();
		Dialogs.QueueAnswer(EAppReturnType::Cancel);
		Window->RequestDestroyWindow();
		ASSERT_EQ(Dialogs.GetDialogs().size(), Asked + 1) << StateClass->GetName();
		EXPECT_EQ(Dialogs.GetDialogs().back().Message, "Save changes?");
		EXPECT_FALSE(Window->IsDestroyed());
		Escape();
		Frame();
	}
}
}
