// A wall moved, turned, mirrored and dragged as a user does it, in the shipped machine on the
// engine loop: the mouse moved through the viewport client over a plan view, the buttons and keys as
// named actions, the typed distance as the page's overlay edit gives it. Each gesture is one undo
// step, which four undos walk back. A page peer shares the project's document: after the idle delay
// it holds what each gesture and each undo left.
#include "Platform/Framework/Desktop/InProcessClipboard.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFLengthMeasurePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFStructuralBayPolylineRole.h"
#include "Source/Brackenfold/FSMStates/BFFSMDragState.h"
#include "Source/Brackenfold/FSMStates/BFFSMMirrorState.h"
#include "Source/Brackenfold/FSMStates/BFFSMMoveState.h"
#include "Source/Brackenfold/FSMStates/BFFSMRotateState.h"
#include "Source/Brackenfold/Tools/BFMoveTool.h"
#include "Source/Brackenfold/Utils/BFDataUtils.h"
#include "tests/Source/Brackenfold/Tools/PlanViewScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Runs four gestures in a row on one closed wall, each starting from the geometry the last one
// left, then undoes them all. Input goes through named actions and mouse moves, and the state
// machine's current state is checked on entering a gesture and after it. Results are read from the
// project by object id and compared with what the page peer holds. The order of the gestures
// matters, since the expected points are worked out from the step before.
class TransformEndToEnd : public FPlanViewScene
{
protected:
	TransformEndToEnd()
		: FPlanViewScene({1500.0, 500.0}, {}, EPlanDocument::Shared)
	{
		// A known text set before any gesture, so that the check after the mirror can tell whether
		// the clipboard was written to.
		SystemClipboard.SetUnicodeText("the user's own text");
		UBFPolyLineData* W = AddLine({{0, 0}, {1524, 0}, {1524, 1016}, {0, 1016}}, UBFStructuralBayPolylineRole::StaticClass(), true);
		WallId = W->GetObjectId();
		// Kept in a field because a fatal gtest assertion cannot be used in a constructor; the
		// test asserts it first.
		bShared = Share(W);
		// The fourth key is the segment from the last point back to the first, so the whole
		// outline is selected.
		Select({SegmentKey(W, 0), SegmentKey(W, 1), SegmentKey(W, 2), SegmentKey(W, 3)});
		Frame(2);
	}

	std::vector<UBFPolyLineData*> Walls() const { return Lines(UBFStructuralBayPolylineRole::StaticClass()); }
	// An id that is not found gives an empty list, which then fails the comparison in Near by its
	// size.
	std::vector<FVector2D> PointsOf(const FGuid& Id) const
	{
		std::vector<FVector2D> Points;
		if (const auto* Polyline = Cast<UBFPolyLineData>(BFDataUtils::FindObjectByGuid(Project(), Id, UBFPolyLineData::StaticClass())))
		{
			for (const UBFNodeData* Node : Polyline->GetNodes())
			{
				Points.push_back(Node->GetNodeCoords());
			}
		}
		return Points;
	}
	// Points are compared in order, so the same outline starting at another corner fails. The loop
	// runs over the actual points even when the sizes differ, so that the failure text lists them
	// all.
	static testing::AssertionResult Near(const std::vector<FVector2D>& Actual, const std::vector<FVector2D>& Expected, double Tolerance)
	{
		std::string Text;
		bool bSame = Actual.size() == Expected.size();
		for (size_t Index = 0; Index < Actual.size(); ++Index)
		{
			Text += Actual[Index].ToString() + " ";
			bSame = bSame && Index < Expected.size() && std::abs(Actual[Index].X - Expected[Index].X) <= Tolerance
				&& std::abs(Actual[Index].Y - Expected[Index].Y) <= Tolerance;
		}
		return bSame ? testing::AssertionSuccess() : testing::AssertionFailure() << "the points are " << Text;
	}

	FInProcessClipboard SystemClipboard;
	// Declared after the clipboard it is given: members are destroyed in reverse order, so the
	// scope ends while the clipboard still exists.
	TScopedDesktopService<IClipboard> ClipboardScope{SystemClipboard};
	FGuid WallId;
	bool bShared = false;
};
}

TEST_F(TransformEndToEnd, AWallIsMovedByATypedDistanceTurnedMirroredAndDraggedAndUndoneStepByStep)
{
	const std::vector<FVector2D> Start{{0, 0}, {1524, 0}, {1524, 1016}, {0, 1016}};
	const std::vector<FVector2D> Moved{{508, 0}, {2032, 0}, {2032, 1016}, {508, 1016}};
	// Moved, turned 90 degrees about (508, 0): the corner (2032, 1016) lies (1524, 1016) from the
	// pivot, which turns to (-1016, 1524) and lands on (-508, 1524).
	const std::vector<FVector2D> Turned{{508, 0}, {508, 1524}, {-508, 1524}, {-508, 0}};
	ASSERT_TRUE(bShared) << "the page holds W";
	const size_t History = HistorySize();

	Action(BFInputActions::MoveToolShortcut);
	ASSERT_TRUE(Current()->IsA<UBFFSMMoveState>());
	MoveOver({0, 0}, 3);
	Click();
	MoveOver({1200, 0});
	// Pauses the move for typing: the tool now waits to be started again, and Enter does that
	// below.
	Action(BFInputActions::ToggleConstraintMode, IE_Released);
	const auto* Tool = Cast<UBFMoveTool>(Tools()->ActiveTool.Get());
	ASSERT_NE(Tool, nullptr);
	ASSERT_TRUE(Tool->IsAwaitingStart());
	auto* Length = Cast<UBFLengthMeasurePolylineRole>(Tool->GetLengthMeasureData()->GetRoleComponent());
	Length->Distance = 508.0f;
	Length->OnBrackenfoldPropertyChanged(Length->GetClass()->FindPropertyByName("Distance"));
	Action(BFInputActions::Enter, IE_Released);
	// The cursor is still over x = 1200, yet the wall moves by the typed 508; the cursor gives
	// only the direction.
	Click();
	Frame(2);
	ASSERT_TRUE(Current()->IsA<UBFFSMWorkspaceSelectState>());
	EXPECT_TRUE(Near(PointsOf(WallId), Moved, 1e-3));
	EXPECT_EQ(LastUndo(), "Moving 1 selected objects");
	EXPECT_TRUE(PageFollows(WallId, Moved));

	Action(BFInputActions::RotateToolShortcut);
	ASSERT_TRUE(Current()->IsA<UBFFSMRotateState>());
	// Pivot, then a reference due east, then a point due north: a quarter turn.
	MoveOver({508, 0});
	Click();
	MoveOver({1016, 0});
	Click();
	MoveOver({508, 762});
	Click();
	Frame(2);
	ASSERT_TRUE(Current()->IsA<UBFFSMWorkspaceSelectState>());
	EXPECT_TRUE(Near(PointsOf(WallId), Turned, 1e-3));
	EXPECT_TRUE(PageFollows(WallId, Turned));

	Action(BFInputActions::MirrorToolShortcut);
	ASSERT_TRUE(Current()->IsA<UBFFSMMirrorState>());
	// Both clicks are 3 pixels beside a corner, yet the result is exact to 0.001, as if the mirror
	// line ran through the corners at x = -508.
	MoveOver({-508, 0}, 3);
	Click();
	MoveOver({-508, 1524}, 3);
	Click();
	Frame(2);
	ASSERT_TRUE(Current()->IsA<UBFFSMWorkspaceSelectState>());
	const std::vector<UBFPolyLineData*> Made = Walls();
	ASSERT_EQ(Made.size(), 2u);
	// The order of the two walls is not relied on: the one without the known id is the copy.
	const FGuid MirroredId = Made[0]->GetObjectId() == WallId ? Made[1]->GetObjectId() : Made[0]->GetObjectId();
	// Mirroring takes x to -1016 - x, so 508 becomes -1524. The copy lists its points in the
	// reverse order of the wall's, which keeps the outline running the same way round.
	EXPECT_TRUE(Near(PointsOf(MirroredId), {{-508, 0}, {-508, 1524}, {-1524, 1524}, {-1524, 0}}, 1e-3));
	EXPECT_TRUE(Near(PointsOf(WallId), {{508, 0}, {508, 1524}, {-508, 1524}, {-508, 0}}, 1e-3)) << "the original stays";
	EXPECT_EQ(SystemClipboard.GetUnicodeText(), "the user's own text");
	EXPECT_EQ(LastUndo(), "Mirroring 1 selected objects");
	EXPECT_TRUE(PageFollows(MirroredId, {{-508, 0}, {-508, 1524}, {-1524, 1524}, {-1524, 0}}));

	// A press on the mirrored wall's far edge, dragged.
	MoveOver({-1524, 762});
	Action(BFInputActions::SelectExclusive, IE_Pressed);
	MoveOver({-1400, 762});
	MoveOver({-1300, 762});
	// The press alone is not a drag; the state is checked once the mouse has moved with the button
	// held.
	ASSERT_TRUE(Current()->IsA<UBFFSMDragState>());
	MoveOver({-1270, 762});
	Action(BFInputActions::SelectExclusive, IE_Released);
	Frame(2);
	ASSERT_TRUE(Current()->IsA<UBFFSMWorkspaceSelectState>());
	// The drag from -1524 to -1270 shifts the far edge by 254, while the edge on the mirror line
	// stays.
	EXPECT_TRUE(Near(PointsOf(MirroredId), {{-508, 0}, {-508, 1524}, {-1270, 1524}, {-1270, 0}}, 1e-3));
	EXPECT_EQ(HistorySize(), History + 4);
	EXPECT_TRUE(PageFollows(MirroredId, {{-508, 0}, {-508, 1524}, {-1270, 1524}, {-1270, 0}}));
	EXPECT_TRUE(PageFollows(WallId, Turned)) << "the drag took only the mirrored wall";

	// Undone newest first: drag, mirror, turn, move. The mirrored wall therefore has to be gone
	// afterwards, from the project and from the page.
	for (int32 Undo = 0; Undo < 4; ++Undo)
	{
		Action(BFInputActions::UndoAction);
	}
	Frame(2);
	EXPECT_TRUE(Near(PointsOf(WallId), Start, 1e-3));
	EXPECT_EQ(Walls().size(), 1u);
	EXPECT_TRUE(PageFollows(WallId, Start));
	EXPECT_TRUE(PageDrops(MirroredId));
}
