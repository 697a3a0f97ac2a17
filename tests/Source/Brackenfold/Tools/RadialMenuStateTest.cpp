// The radial menu over the select state: where the page opens it, how it closes, the tool a choice
// starts (whose return leads to the select state), the choices without an action, and weld or cut.
#include "tests/Source/Brackenfold/Tools/SelectStateScene.h"

#include "Platform/Framework/Desktop/GenericWindow.h"
#include "Source/Brackenfold/BFInputActionNames.h"
#include "Source/Brackenfold/Data/BFHistoryStep.h"
#include "Source/Brackenfold/Data/BFProjectHistoryData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFLengthMeasurePolylineRole.h"
#include "Source/Brackenfold/FSMStates/BFFSMMoveState.h"
#include "Source/Brackenfold/FSMStates/BFFSMRadialMenuState.h"
#include "Source/Brackenfold/UI/Controllers/BFRadialMenuController.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace
{
class RadialMenu : public FSelectStateScene
{
protected:
	// The controller is looked up on the select state and not on the menu's state, so it can be
	// reached before the menu opens and after it closes.
	std::shared_ptr<FBFRadialMenuController> Menu() const
	{
		return Select()->FindController<FBFRadialMenuController>("FBFRadialMenuController");
	}

	void Open()
	{
		Action(BFInputActions::ShowRadialMenu);
		Frame();
		// A failed ASSERT returns from this helper only; the calling test goes on.
		ASSERT_TRUE(Current()->IsA<UBFFSMRadialMenuState>());
	}

	void Send(const std::string& Event)
	{
		// The event goes straight to the controller's handler with an empty JSON object as its
		// data, in place of a message from the page. The frames after it let the state machine act
		// on the choice.
		Menu()->InternalHandleReceiveEvent(Event, "{}");
		Frame(2);
	}

	// The commands queued for the page since the last call, as "signature data".
	std::vector<std::string> TakeCommands() const
	{
		const nlohmann::json Queue = nlohmann::json::parse(Menu()->FlushCommandQueue().Object);
		std::vector<std::string> Commands;
		for (const auto& Command : Queue["Commands"])
		{
			// The dump is compact and its keys are sorted, so X comes before Y and whole commands
			// can be compared as text.
			Commands.push_back(Command["Signature"].get<std::string>() + " " + Command["Data"].dump());
		}
		return Commands;
	}

	std::vector<FVector2D> Coordinates(const UBFPolyLineData* Polyline) const
	{
		std::vector<FVector2D> Points;
		for (const UBFNodeData* Node : Polyline->GetNodes())
		{
			Points.push_back(Node->GetNodeCoords());
		}
		return Points;
	}
};

// A closed line of five nodes 0..4 at x = 0..4.
const std::vector<FVector2D> Pentagon = {{0, 0}, {1, 0}, {2, 1}, {3, 0}, {4, 0}};
}

TEST_F(RadialMenu, ItOpensAtTheCursorInTheWindowsUnscaledCoordinates)
{
	// With a window scale of 1.5 the cursor at (300, 150) is sent to the page as (300 / 1.5, 150 /
	// 1.5) = (200, 100).
	Window->SetNativeWindow(std::make_shared<FGenericWindow>(nullptr, 1.5f));
	Controller->LastMouseTrace.ScreenPosition = FVector2D(300, 150);
	// Called to empty the queue, so that commands from the set-up do not join the one compared
	// below.
	TakeCommands();
	Open();
	EXPECT_EQ(TakeCommands(), std::vector<std::string>{R"(show_radial {"X":200,"Y":100})"});
}

TEST_F(RadialMenu, EscapeClosesItAndThePageHearsHideOnce)
{
	Open();
	TakeCommands();
	Action(BFInputActions::EscapeAction, IE_Released);
	Frame();
	EXPECT_TRUE(Current()->IsA<UBFFSMWorkspaceSelectState>());
	// Comparing the whole list also catches a second hide_radial, or any other command sent on
	// closing.
	EXPECT_EQ(TakeCommands(), std::vector<std::string>{"hide_radial {}"});
}

TEST_F(RadialMenu, DuplicateAndIsolateDoNothing)
{
	Open();
	// The menu is opened once for both events, since neither may close it.
	for (const char* Event : {"duplicate", "isolate"})
	{
		Send(Event);
		EXPECT_TRUE(Current()->IsA<UBFFSMRadialMenuState>()) << Event;
	}
}

TEST_F(RadialMenu, TranslateStartsTheMoveStateWhoseReturnLeadsToTheSelectState)
{
	// A tool chosen from the menu needs no focus; the move state stays only over a selection.
	FocusOption();
	Select({ObjectKey(AddLine({{0, 0}, {1, 0}}))});
	Open();
	Send("translate");
	ASSERT_TRUE(Current()->IsA<UBFFSMMoveState>());
	// Ends the move state by hand, without a child to return from, to see which state follows it.
	Current()->ReturnFromChildState(nullptr);
	Frame(2);
	EXPECT_TRUE(Current()->IsA<UBFFSMWorkspaceSelectState>());
}

TEST_F(RadialMenu, WeldClosesAnOpenLineAndCutOpensAClosedOneAtItsSegment)
{
	UBFPolyLineData* Open3 = AddLine({{0, 0}, {1, 0}, {1, 1}});
	UBFPolyLineData* Closed = AddLine(Pentagon, UBFSpatialPolylineRole::StaticClass(), true);
	UBFPolyLineData* Closing = AddLine(Pentagon, UBFSpatialPolylineRole::StaticClass(), true);
	UBFPolyLineData* Measure = AddLine({{0, 0}, {5, 0}}, UBFLengthMeasurePolylineRole::StaticClass());
	// A cut at segment i makes the node after it the first one. Segment 2 joins nodes 2 and 3, so
	// the order becomes 3, 4, 0, 1, 2; segment 4 joins node 4 to node 0, so the order stays as it
	// was. The two-node measure starts at its node 1, which reverses it. Undo is the step's name
	// exactly as the history records it.
	const struct
	{
		const char* Name;
		UBFPolyLineData* Line;
		FBFSelectionKey Key;
		bool bClosed;
		std::vector<FVector2D> Nodes;
		const char* Undo;
	} Cases[] = {
		{"weld", Open3, ObjectKey(Open3), true, {{0, 0}, {1, 0}, {1, 1}}, "Wedling"},
		{"cut at (2, 3)", Closed, SegmentKey(Closed, 2), false, {Pentagon[3], Pentagon[4], Pentagon[0], Pentagon[1], Pentagon[2]}, "Cutting"},
		{"cut at the closing segment", Closing, SegmentKey(Closing, 4), false, Pentagon, "Cutting"},
		{"a length measure is turned, not closed", Measure, SegmentKey(Measure, 0), false, {{5, 0}, {0, 0}}, "Cutting"},
	};
	for (const auto& Case : Cases)
	{
		Select({Case.Key});
		Open();
		const size_t Before = HistorySize();
		// The state before the command is recorded here, for comparison after the undo.
		const bool bWasClosed = Case.Line->IsClosed();
		const std::vector<FVector2D> Was = Coordinates(Case.Line);
		Send("weld_cut");
		EXPECT_TRUE(Current()->IsA<UBFFSMWorkspaceSelectState>()) << Case.Name;
		EXPECT_EQ(Case.Line->IsClosed(), Case.bClosed) << Case.Name;
		EXPECT_EQ(Coordinates(Case.Line), Case.Nodes) << Case.Name;
		EXPECT_EQ(HistorySize(), Before + 1) << Case.Name;
		EXPECT_EQ(LastUndo(), Case.Undo) << Case.Name;
		// The step keeps the line's key plan, and its undo gives the line back in place.
		EXPECT_EQ(Owner()->ProjectHistory->HistoryStack.back().EntryProjectData, nullptr) << Case.Name;
		{
			// The context lasts for the undo alone; the block ends it before the next case selects
			// and opens the menu.
			const FBFEventContext Context("History Action");
			EXPECT_TRUE(BFHistoryStep::Undo(*Owner())) << Case.Name;
		}
		EXPECT_EQ(Case.Line->IsClosed(), bWasClosed) << Case.Name << ", undone";
		EXPECT_EQ(Coordinates(Case.Line), Was) << Case.Name << ", undone";
	}
}

TEST_F(RadialMenu, WeldOrCutOfTwoLinesOrNoSegmentChangesNothingButCloses)
{
	UBFPolyLineData* A = AddLine({{0, 0}, {1, 0}, {1, 1}});
	UBFPolyLineData* Closed = AddLine(Pentagon, UBFSpatialPolylineRole::StaticClass(), true);
	// Each selection leaves the command without a single target: two lines, a closed line with no
	// segment to say where to cut, and two segments of one line.
	const std::vector<std::vector<FBFSelectionKey>> Selections = {
		{ObjectKey(A), ObjectKey(Closed)},
		{ObjectKey(Closed)},
		{SegmentKey(Closed, 0), SegmentKey(Closed, 1)},
	};
	// The same two lines serve all the selections, which works because no round may change them.
	for (const auto& Keys : Selections)
	{
		Select(Keys);
		Open();
		const size_t Before = HistorySize();
		Send("weld_cut");
		EXPECT_TRUE(Current()->IsA<UBFFSMWorkspaceSelectState>());
		EXPECT_EQ(HistorySize(), Before);
		EXPECT_FALSE(A->IsClosed());
		EXPECT_TRUE(Closed->IsClosed());
	}
}
