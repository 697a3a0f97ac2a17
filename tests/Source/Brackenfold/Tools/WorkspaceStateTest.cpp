// The workspace base in the running machine: its camera, toggle and page bindings, and the
// bindings it leaves behind when it goes: after a child or another state, each action and event
// reaches it once.
#include "tests/Source/Brackenfold/Tools/StateMachineScene.h"

#include "Platform/Framework/Components/InputComponent.h"
#include "Platform/Framework/Desktop/RecordingCrashReporter.h"
#include "Source/Brackenfold/BFInputActionNames.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFProjectHistoryData.h"
#include "Source/Brackenfold/FSMStates/BFFSMFirstPersonCameraState.h"
#include "Source/Brackenfold/FSMStates/BFFSMOrbitCameraState.h"
#include "Source/Brackenfold/UI/Controllers/BFCameraSettingsController.h"
#include "Source/Brackenfold/UI/Controllers/BFUserController.h"

#include <vector>

namespace
{
class WorkspaceState : public StateMachineScene
{
protected:
	// Each test body starts after two frames, so the machine has already ticked when Workspace()
	// or Current() is first asked for a state.
	WorkspaceState() { Frame(2); }

	UToolsTestWorkspaceState* Workspace() const { return State<UToolsTestWorkspaceState>(); }
};
}

TEST_F(WorkspaceState, ZoomInAndOutActOnRelease)
{
	Action(BFInputActions::ZoomCameraIn, IE_Pressed);
	Action(BFInputActions::ZoomCameraOut, IE_Pressed);
	EXPECT_TRUE(Workspace()->Zooms.empty()) << "nothing on press";
	Action(BFInputActions::ZoomCameraIn, IE_Released);
	EXPECT_TRUE(Tools()->GetIsCameraZooming()) << "the wheel zoom is recorded first";
	Action(BFInputActions::ZoomCameraOut, IE_Released);
	// Zooming in is recorded as -1 and zooming out as +1, in the order of the releases. Comparing
	// the whole vector also shows that neither press left an entry of its own.
	EXPECT_EQ(Workspace()->Zooms, (std::vector<float>{-1.0f, 1.0f}));
}

TEST_F(WorkspaceState, ToggleViewGoesThroughPerspectiveAndPlan)
{
	// Parallel lies outside the pair that the toggle alternates between. The first toggle leaves
	// it for Perspective, the next two give Plan and Perspective again, and Parallel does not come
	// back.
	Control()->SetCameraMode(EBFCameraMode::Parallel);
	for (EBFCameraMode Expected : {EBFCameraMode::Perspective, EBFCameraMode::Plan, EBFCameraMode::Perspective})
	{
		Action(BFInputActions::ToggleView);
		EXPECT_EQ(Control()->GetCameraMode(), Expected);
	}
}

TEST_F(WorkspaceState, FirstPersonStartsOnlyFromPerspective)
{
	// The refused modes run first because the state stays put after them. The Perspective case at
	// the end leaves the workspace, so nothing that expects the workspace state can follow it.
	for (EBFCameraMode Mode : {EBFCameraMode::Plan, EBFCameraMode::Parallel})
	{
		Control()->SetCameraMode(Mode);
		Action(BFInputActions::FirstPersonCameraToggle);
		EXPECT_TRUE(Current()->IsA<UToolsTestWorkspaceState>()) << static_cast<int32>(Mode);
	}
	Control()->SetCameraMode(EBFCameraMode::Perspective);
	Action(BFInputActions::FirstPersonCameraToggle);
	EXPECT_TRUE(Current()->IsA<UBFFSMFirstPersonCameraState>());
}

TEST_F(WorkspaceState, ThePagesCameraModeRequestRecordsOnlyAChange)
{
	auto CameraSettings = PageController<FBFCameraSettingsController>("FBFCameraSettingsController");
	ASSERT_NE(CameraSettings, nullptr);
	ASSERT_TRUE(CameraSettings->OnGetCameraMode.IsBound());
	// Both calls below are measured against this one count: it stays the same when the current
	// mode is fed back in, and grows by one when the mode changes to Plan.
	const std::size_t Entries = Pawn()->GetCameraHistory().size();
	CameraSettings->OnSetCameraMode.Execute(CameraSettings->OnGetCameraMode.Execute());
	EXPECT_EQ(Pawn()->GetCameraHistory().size(), Entries) << "the current mode again records nothing";
	CameraSettings->OnSetCameraMode.Execute(EBFCameraMode::Plan);
	EXPECT_EQ(Control()->GetCameraMode(), EBFCameraMode::Plan);
	EXPECT_EQ(Pawn()->GetCameraHistory().size(), Entries + 1);
}

TEST_F(WorkspaceState, TogglesFlipTheirFlagAndBroadcastEachTime)
{
	// One row per toggle: the action to send, the flag bit it flips, and the name the delegate
	// must carry after that action's broadcast.
	struct FCase
	{
		FName Action;
		EBFLevelReferenceModeFlags Bit;
		const char* Scope;
	};
	const FCase Cases[] = {
		{BFInputActions::ToggleReferenceAbove, EBFLevelReferenceModeFlags::LevelAboveFocused,
			"UBFFSMBaseWorkspaceState::HandleToggleReferenceAbove::GetToolsManager()->OnLineReferenceFlagsChanged"},
		{BFInputActions::ToggleReferenceBelow, EBFLevelReferenceModeFlags::LevelBelowFocused,
			"UBFFSMBaseWorkspaceState::HandleToggleReferenceBelow::GetToolsManager()->OnLineReferenceFlagsChanged"},
	};
	for (const FCase& Case : Cases)
	{
		int32 Broadcasts = 0;
		// The lambda holds a reference to a counter that lives for one pass of the loop. It has to
		// be removed at the end of the pass, or the next row's broadcasts would write to a
		// variable that no longer exists.
		const FDelegateHandle Handle = Tools()->OnLineReferenceFlagsChanged.AddLambda([&Broadcasts] { ++Broadcasts; });
		const EBFLevelReferenceModeFlags Before = Tools()->CurrentLineReferenceFlags;
		Action(Case.Action, IE_Released);
		// The exclusive or expects this row's bit to change and every other flag to stay as it
		// was, whether the bit started on or off. The second release flips it back to the starting
		// value.
		EXPECT_EQ(Tools()->CurrentLineReferenceFlags, Before ^ Case.Bit) << Case.Scope;
		Action(Case.Action, IE_Released);
		EXPECT_EQ(Tools()->CurrentLineReferenceFlags, Before) << "twice restores the flags";
		EXPECT_EQ(Broadcasts, 2) << Case.Scope;
		// Both rows use the same delegate, so its name has to change from row to row. It shows
		// which handler broadcast last.
		EXPECT_EQ(Tools()->OnLineReferenceFlagsChanged.GetName(), Case.Scope);
		Tools()->OnLineReferenceFlagsChanged.Remove(Handle);
	}
	// Snapping is a plain bool and not one of the reference flags, so it is compared with its own
	// inverse and has no part in the table.
	const bool bSnapping = Tools()->bSnappingEnabled;
	Action(BFInputActions::ToggleGridSnapMode, IE_Released);
	EXPECT_EQ(Tools()->bSnappingEnabled, !bSnapping);
}

TEST_F(WorkspaceState, AfterAChildOrAnotherStateEveryBindingActsOnce)
{
	// Pressing orbit enters the child state and releasing it returns to the workspace. This covers
	// the first way of leaving, before the full state changes below.
	Action(BFInputActions::OrbitCamera);
	ASSERT_TRUE(Current()->IsA<UBFFSMOrbitCameraState>());
	Action(BFInputActions::OrbitCamera, IE_Released);
	ASSERT_TRUE(Current()->IsA<UToolsTestWorkspaceState>());
	// Two round trips give leftovers a chance to pile up: a zoom binding that survived a visit
	// would add a further entry for the single release below. Each change gets a frame of its own
	// before the next is requested.
	for (int32 Visit = 0; Visit < 2; ++Visit)
	{
		Machine()->ChangeState(UToolsTestOtherWorkspaceState::StaticClass(), nullptr);
		Frame();
		Machine()->ChangeState(UToolsTestWorkspaceState::StaticClass(), nullptr);
		Frame();
	}
	Action(BFInputActions::ZoomCameraIn, IE_Released);
	EXPECT_EQ(Workspace()->Zooms.size(), 1u);

	// The user, history and focus handlers are removed with the other bindings, not added again.
	auto User = PageController<FBFUserController>("FBFUserController");
	ASSERT_NE(User, nullptr);
	User->OnUserSet.Broadcast("Test", "user-7", "Ada", "ada@example.org");
	// The broadcast is followed through to its effect: the id, name and mail address given to the
	// page's controller must arrive as the crash reporter's user.
	const std::optional<FSentryUser> SentryUser = Reports.GetCrashReporter().GetUser();
	ASSERT_TRUE(SentryUser.has_value());
	EXPECT_EQ(*SentryUser, (FSentryUser{"user-7", "Ada", "ada@example.org"}));
	EXPECT_EQ(User->OnUserSet.GetDelegate().RemoveAll(State<UToolsTestOtherWorkspaceState>()), 0) << "the state that left keeps no handler";
	// RemoveAll returns how many handlers it took away, so it serves as a count: 1 means that
	// repeated entries left a single handler. It also unbinds the workspace, which is why these
	// checks come last.
	EXPECT_EQ(User->OnUserSet.GetDelegate().RemoveAll(Workspace()), 1);
	EXPECT_EQ(Owner()->ProjectHistory->OnProjectHistoryChanged.RemoveAll(Workspace()), 1);
	EXPECT_EQ(Tools()->FocusManager->OnFocusChanged.RemoveAll(Workspace()), 1);
	EXPECT_EQ(Tools()->FocusManager->OnCurrentFocusChanged.RemoveAll(Workspace()), 1);
}
