// The workspace select state in the running machine: its start, the bindings behind feature flags,
// deletion, cut, drawing order, the fuse toggle, the drags it turns into child states and the
// select tool's drag events held once.
#include "tests/Source/Brackenfold/Tools/SelectStateScene.h"

#include "Platform/Framework/Components/InputComponent.h"
#include "Platform/Framework/Desktop/InProcessClipboard.h"
#include "Source/Brackenfold/BFInputActionNames.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFBoundaryPolylineRole.h"
#include "Source/Brackenfold/FSMStates/BFFSMDragState.h"
#include "Source/Brackenfold/FSMStates/BFFSMMarqueeSelectState.h"
#include "Source/Brackenfold/FSMStates/BFFSMMarqueeSelectStateUserData.h"
#include "Source/Brackenfold/FSMStates/BFFSMOrbitCameraState.h"

#include <algorithm>
#include <functional>

namespace
{
// Deleted: gone, or marked and waiting for the collector.
template <typename T>
bool IsDeleted(const TWeakObjectPtr<T>& Object)
{
	// The validity test must come first: it short-circuits, so a collected object is never
	// dereferenced.
	return !Object.IsValid() || Object->IsBeingDeleted();
}

int32 CountBindings(const UInputComponent* Input, const FName& Action, EInputEvent Event)
{
	// Both the name and the event must match, so an action bound once to press and once to release
	// counts as one for each event.
	const auto& Bindings = Input->GetActionBindings();
	return static_cast<int32>(std::count_if(Bindings.begin(), Bindings.end(),
		[&](const FInputActionBinding& Binding) { return Binding.ActionName == Action && Binding.KeyEvent == Event; }));
}

// A scene with other feature flags, made inside one test.
struct FFlaggedScene : FSelectStateScene
{
	explicit FFlaggedScene(std::string_view Flags)
		: FSelectStateScene(Flags)
	{
	}
	// The test base class leaves TestBody pure virtual and the TEST macros normally supply it. The
	// empty override makes this struct concrete, so a test can create it as a local variable.
	void TestBody() override {}
};

// Names the suite and uses the scene's default arguments: no extra flags and no callback. Each
// TEST_F gets a newly built scene.
class SelectState : public FSelectStateScene
{
};
}

TEST_F(SelectState, ItStartsTheSelectToolAndBindsTheSelectButtons)
{
	// Fatal, because the bindings checked below mean nothing if another state is current.
	ASSERT_TRUE(Current()->IsA<UBFFSMWorkspaceSelectState>());
	EXPECT_TRUE(Tools()->ActiveTool->IsA<UBFSelectTool>());
	const UInputComponent* Input = Controller->InputComponent;
	for (const EInputEvent Event : {IE_Pressed, IE_Released, IE_DoubleClick})
	{
		// Exactly one: with two bindings a single click would run the handler twice.
		EXPECT_EQ(CountBindings(Input, BFInputActions::SelectExclusive, Event), 1) << static_cast<int32>(Event);
	}
	EXPECT_EQ(CountBindings(Input, BFInputActions::ToggleFuseMode, IE_Released), 1);
	EXPECT_EQ(CountBindings(Input, BFInputActions::ShowRadialMenu, IE_Pressed), 1);
}

TEST(SelectStateFlags, TheCameraHistoryAndDemoRowsAreBoundOnlyWithTheirFlags)
{
	// The second row turns one flag off and the other on, so both expected counts flip against the
	// default row.
	const struct
	{
		const char* Flags;
		int32 UndoViewport;
		int32 DemoCamera;
	} Cases[] = {
		{"", 1, 0},
		{"-disablefeatures=CameraHistory -enablefeatures=DemoHelpers", 0, 1},
	};
	for (const auto& Case : Cases)
	{
		// Flags go in through the constructor, so each row needs a scene of its own, torn down
		// before the next one starts.
		FFlaggedScene Scene(Case.Flags);
		const UInputComponent* Input = Scene.Controller->InputComponent;
		EXPECT_EQ(CountBindings(Input, BFInputActions::UndoViewport, IE_Pressed), Case.UndoViewport) << Case.Flags;
		EXPECT_EQ(CountBindings(Input, BFInputActions::ToggleDemoCameraMode, IE_Released), Case.DemoCamera) << Case.Flags;
	}
}

TEST_F(SelectState, DeletingNothingRecordsNothing)
{
	// Nothing has been selected in the new scene, so both actions meet an empty selection. An
	// entry recorded here would be an undo step with nothing to take back.
	const size_t Before = HistorySize();
	Action(BFInputActions::DeleteSelected);
	Action(BFInputActions::CutShortcut);
	EXPECT_EQ(HistorySize(), Before);
}

TEST_F(SelectState, ANodeKeyDeletesTheNodeASegmentKeyItsFirstNodeAndAnObjectGoesOnce)
{
	// Four nodes become three after the first case and two after the second, where two keys share
	// the node at index 0 and so cost the line one node, not two.
	UBFPolyLineData* Line = AddLine({{0, 0}, {100, 0}, {200, 0}, {300, 0}});
	// Each case's keys are made when it runs, on the nodes the line has then.
	const struct
	{
		const char* Name;
		std::function<std::vector<FBFSelectionKey>()> Keys;
		int32 Gone;
	} Cases[] = {
		{"a node key", [&] { return std::vector<FBFSelectionKey>{NodeKey(Line, 1)}; }, 1},
		{"a segment key and a node key on its first node", [&] { return std::vector<FBFSelectionKey>{SegmentKey(Line, 0), NodeKey(Line, 0)}; }, 0},
	};
	for (const auto& Case : Cases)
	{
		const size_t Nodes = Line->GetNodes().size();
		// Taken before the deletion, while the index still names the node. A weak pointer does not
		// keep the node alive, so it can be asked afterwards whether it is gone.
		const TWeakObjectPtr<UBFNodeData> Gone(Line->GetNodes()[static_cast<size_t>(Case.Gone)].Get());
		Select(Case.Keys());
		// Measured after the selection is made, so the difference of one belongs to the delete
		// action alone, however many keys it handled.
		const size_t Before = HistorySize();
		Action(BFInputActions::DeleteSelected);
		EXPECT_EQ(HistorySize(), Before + 1) << Case.Name;
		EXPECT_EQ(LastUndo(), "Deleting selected objects");
		EXPECT_EQ(Line->GetNodes().size(), Nodes - 1) << Case.Name;
		EXPECT_TRUE(IsDeleted(Gone)) << Case.Name;
		EXPECT_EQ(std::find(Line->GetNodes().begin(), Line->GetNodes().end(), Gone.Get()), Line->GetNodes().end()) << Case.Name;
	}

	// Two keys on one deletable object: deleted once.
	UBFPolyLineData* Other = AddLine({{0, 500}, {100, 500}});
	int32 Deletions = 0;
	// Counts announcements on the polyline itself; a second deletion through the other key would
	// raise it to 2.
	Other->OnPreDeletion.AddLambda([&Deletions](UObject*) { ++Deletions; });
	// The second key is a copy that differs only in its KeyType, so two distinct keys lead to the
	// same main object.
	Select({ObjectKey(Other), [&] { FBFSelectionKey Key = ObjectKey(Other); Key.KeyType = EBFSelectionKeyType::Edge; return Key; }()});
	Action(BFInputActions::DeleteSelected);
	EXPECT_EQ(Deletions, 1);
}

TEST_F(SelectState, ANodeTheRoleKeepsIsNotDeletedAndItsRefusalIsHeard)
{
	UBFPolyLineData* Boundary = AddLine({{0, 0}, {100, 0}, {100, 100}}, UBFBoundaryPolylineRole::StaticClass(), true);
	UBFNodeData* Node = Boundary->GetNodes()[1];
	int32 Refusals = 0;
	// The refusal is announced on the node, not on the polyline, so the handler has to sit there.
	Node->OnUserDeleteRejected.AddLambda([&Refusals](UObject*) { ++Refusals; });
	Select({NodeKey(Boundary, 1)});
	Action(BFInputActions::DeleteSelected);
	EXPECT_EQ(Refusals, 1);
	// The refused node stays in the list, and the polyline is not deleted in its place either.
	EXPECT_EQ(Boundary->GetNodes().size(), 3u);
	EXPECT_FALSE(IsDeleted(TWeakObjectPtr<UBFNodeData>(Node)));
	EXPECT_FALSE(IsDeleted(TWeakObjectPtr<UBFPolyLineData>(Boundary)));
}

TEST_F(SelectState, CutCopiesAndDeletes)
{
	FInProcessClipboard Clipboard;
	// Puts the in-process clipboard in place of the desktop's for this test, which keeps the
	// user's own clipboard out of it. Locals are destroyed in reverse order, so the scope ends
	// before the clipboard it refers to.
	TScopedDesktopService<IClipboard> Scope(Clipboard);
	UBFPolyLineData* Line = AddLine({{0, 0}, {100, 0}});
	const TWeakObjectPtr<UBFPolyLineData> Weak(Line);
	// Copied out before the cut, since the polyline may no longer exist when the clipboard text is
	// searched for it.
	const std::string Id = Line->GetObjectId().ToString();
	Select({ObjectKey(Line)});
	Action(BFInputActions::CutShortcut);
	EXPECT_TRUE(IsDeleted(Weak));
	EXPECT_NE(FPlatformClipboard::Paste().find(Id), std::string::npos);
}

TEST_F(SelectState, BringToFrontRecordsItsStepAlwaysAndRaisesAndPingsPolylines)
{
	UBFPolyLineData* Low = AddLine({{0, 0}, {100, 0}});
	UBFPolyLineData* High = AddLine({{0, 50}, {100, 50}});
	FBFSelectionKey LevelKey;
	// A level is not a polyline, so there is nothing to raise: the action still records its step,
	// but Low keeps its priority.
	LevelKey.MainObject = Level;
	Select({LevelKey});
	const size_t Before = HistorySize();
	const int32 LowPriority = Low->GetPriority();
	Action(BFInputActions::BringToFront);
	ASSERT_EQ(HistorySize(), Before + 1);
	EXPECT_EQ(Owner()->ProjectHistory->HistoryStack.back().Description, "Brought geometry to front");
	EXPECT_EQ(Low->GetPriority(), LowPriority);

	// Low has to be selected itself this time. The handler is added only now, so the list holds
	// the pings of the actions that follow.
	std::vector<float> Pings;
	Low->OnPing.AddLambda([&Pings](float Seconds) { Pings.push_back(Seconds); });
	Select({ObjectKey(Low)});
	Action(BFInputActions::BringToFront);
	// Priorities are compared with the other line and not with fixed numbers, so the test holds
	// whatever values the action picks.
	EXPECT_GT(Low->GetPriority(), High->GetPriority());
	// One ping from one action. Comparing floats exactly works here because 0.25 has an exact
	// binary form. The check comes before the second action, so it says nothing about pings from
	// sending to back.
	EXPECT_EQ(Pings, std::vector<float>{0.25f});
	Action(BFInputActions::SendToBack);
	EXPECT_LT(Low->GetPriority(), High->GetPriority());
	EXPECT_EQ(Owner()->ProjectHistory->HistoryStack.back().Description, "Sent geometry to back");
}

TEST_F(SelectState, FuseModeFlipsOnRelease)
{
	// One notice for each flip: the press changes nothing, the two releases turn the mode on and
	// off again, which makes 2.
	int32 Notices = 0;
	Selection()->OnSelectionSettingsChanged.AddLambda([&Notices] { ++Notices; });
	Action(BFInputActions::ToggleFuseMode, IE_Pressed);
	EXPECT_FALSE(Selection()->bFuseMode);
	Action(BFInputActions::ToggleFuseMode, IE_Released);
	EXPECT_TRUE(Selection()->bFuseMode);
	Action(BFInputActions::ToggleFuseMode, IE_Released);
	EXPECT_FALSE(Selection()->bFuseMode);
	EXPECT_EQ(Notices, 2);
}

TEST_F(SelectState, ADragOfTheHoveredObjectEntersTheDragState)
{
	FBFCursorContext Cursor;
	Cursor.ScreenPosition = FVector2D(12, 34);
	// Raises the tool's event directly, without mouse input, so only the state's answer to it is
	// tested. The child state is looked for after a frame has run.
	SelectTool()->OnDragHoveredStarted.Broadcast("test", Cursor);
	Frame();
	ASSERT_TRUE(Current()->IsA<UBFFSMDragState>());
}

TEST(SelectStateDrags, ADragSelectionEntersTheMarqueeAsTheFocusAndFlagsAllow)
{
	// With no flags the marquee opens for a level in focus but not for a placement. MarqueeZoom
	// opens it for the placement too. With SelectionRefactor added it stays shut even for the
	// level, which was enough in the first row.
	const struct
	{
		const char* Flags;
		bool bLevel;
		bool bMarquee;
	} Cases[] = {
		{"", true, true},
		{"", false, false},
		{"-enablefeatures=MarqueeZoom", false, true},
		{"-enablefeatures=MarqueeZoom,SelectionRefactor", true, false},
	};
	for (const auto& Case : Cases)
	{
		FFlaggedScene Scene(Case.Flags);
		Case.bLevel ? Scene.FocusLevel() : Scene.FocusPlacement();
		FBFCursorContext Cursor;
		Cursor.ScreenPosition = FVector2D(5, 6);
		// Toggle has a value other than zero, so finding it in the user data below shows that the
		// mode was passed on and not left at a zero default.
		Scene.SelectTool()->OnDragSelectStarted.Broadcast("test", Cursor, EBFSelectionMode::Toggle);
		Scene.Frame();
		const auto* Marquee = Cast<UBFFSMMarqueeSelectState>(Scene.Current());
		// Not fatal, so a failing row still lets the remaining ones run; the message names the
		// flags and the focus of the row.
		EXPECT_EQ(Marquee != nullptr, Case.bMarquee) << Case.Flags << " level " << Case.bLevel;
		if (Marquee != nullptr)
		{
			const auto* UserData = Cast<UBFFSMMarqueeSelectStateUserData>(Marquee->UserData.Get());
			ASSERT_NE(UserData, nullptr);
			EXPECT_EQ(UserData->SelectionMode, static_cast<int32>(EBFSelectionMode::Toggle));
			EXPECT_EQ(UserData->CursorContext.ScreenPosition, FVector2D(5, 6));
		}
	}
}

TEST_F(SelectState, TheSelectToolHoldsTheDragHandlersOnceAfterACameraChild)
{
	UBFSelectTool* Tool = SelectTool();
	// Two rounds, so handlers added again on each return would pile up: one from the start and one
	// for each return would make 3.
	for (int32 Round = 0; Round < 2; ++Round)
	{
		Action(BFInputActions::OrbitCamera);
		Frame();
		ASSERT_TRUE(Current()->IsA<UBFFSMOrbitCameraState>());
		// Ends the child by hand with no result, then runs two frames before the parent is
		// expected to be current again.
		Current()->ReturnFromChildState(nullptr);
		Frame(2);
		ASSERT_TRUE(Current()->IsA<UBFFSMWorkspaceSelectState>());
	}
	// A replacement tool would start with empty events, and a count of one on it would prove
	// nothing about repeated binding.
	ASSERT_EQ(SelectTool(), Tool) << "the camera child started no tool of its own";
	// RemoveAll returns how many handlers of the given object it took out, which serves as the
	// count. It also removes them, so the drags no longer reach the state after this.
	EXPECT_EQ(Tool->OnDragHoveredStarted.RemoveAll(Select()), 1);
	EXPECT_EQ(Tool->OnDragSelectStarted.RemoveAll(Select()), 1);
}
