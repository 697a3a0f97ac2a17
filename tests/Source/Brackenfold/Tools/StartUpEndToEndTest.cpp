// The application's start-up and a few sessions of use, end to end: keys through the viewport
// client and actions by name reach the states the shipped machine runs.
#include "tests/Source/Brackenfold/Tools/StateMachineScene.h"

#include "Platform/Core/Math/Rotator.h"
#include "Source/Brackenfold/BFInputActionNames.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFProjectHistoryData.h"
#include "Source/Brackenfold/Data/BFSiteData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/Data/BFTuneables.h"
#include "Source/Brackenfold/FSMStates/BFFSMInitState.h"
#include "Source/Brackenfold/FSMStates/BFFSMOrbitCameraState.h"
#include "Source/Brackenfold/FSMStates/BFFSMWorkspaceSelectState.h"

namespace
{
class StartUpEndToEnd : public StateMachineScene
{
protected:
	UBFProjectHistoryData* History() const { return Owner()->ProjectHistory; }
	UBFTopLevelDesignOptionData* Option() const { return Owner()->ProjectData->DesignOptions.front(); }

	// An edit as a handler makes it: the undo step first, then the change.
	void Rename(const std::string& Name) const
	{
		History()->SaveStateBeforeModification("Rename option", nullptr, Owner()->ProjectData, nullptr, /*bClearRedo=*/true);
		Option()->OptionName = Name;
	}

	// Into the main state and the mouse over the middle of the view.
	void Start()
	{
		Frame(2);
		MoveMouse(640, 360);
	}
};
}

TEST_F(StartUpEndToEnd, StartUpPassesTheInitStateIntoTheMainState)
{
	EXPECT_EQ(ShippedMainState, UBFFSMWorkspaceSelectState::StaticClass()) << "the shipped main state";
	EXPECT_EQ(Current(), nullptr) << "nothing runs before the first frame";
	EXPECT_NE(Machine()->FullScreenUI, nullptr);
	EXPECT_EQ(Machine()->FullScreenUI->GetName(), "WebEmbedWidget");
	Tuneables()->DefaultCameraSettings.PerspectiveCameraTransform = FTransform(FRotator(-30.0, 45.0, 0.0), FVector(-2000.0, -2000.0, 1500.0));

	Frame();
	EXPECT_TRUE(Current()->IsA<UBFFSMInitState>());
	ASSERT_NE(Owner()->ProjectData, nullptr) << "a new local project";
	ASSERT_EQ(Owner()->ProjectData->SitesData.size(), 1u);
	EXPECT_TRUE(Pawn()->GetActorTransform().Equals(Tuneables()->DefaultCameraSettings.PerspectiveCameraTransform, 1e-6)) << "the default views";
	EXPECT_FALSE(Controller->bPerformMouseTraces) << "no traces while the init state runs";

	Frame();
	EXPECT_TRUE(Current()->IsA<UToolsTestWorkspaceState>());
	EXPECT_TRUE(Controller->bPerformMouseTraces);
}

TEST_F(StartUpEndToEnd, TheApplicationStartsIntoTheSelectState)
{
	Machine()->StateAliases.Empty();
	Machine()->StateAliases.Add("WorkspaceSelect", ShippedMainState);
	Frame(2);
	EXPECT_TRUE(Current()->IsA<UBFFSMWorkspaceSelectState>());
}

TEST_F(StartUpEndToEnd, AnOrbitReturnsOnReleaseAndTheWorkspaceActsOncePerPress)
{
	Start();
	Rename("Second");
	Rename("Third");
	const FRotator Before = Pawn()->GetActorRotation();
	Press(EKeys::MiddleMouseButton);
	Frame();
	ASSERT_TRUE(Current()->IsA<UBFFSMOrbitCameraState>());
	MoveMouse(700, 360);
	MoveMouse(760, 380);
	EXPECT_FALSE(Pawn()->GetActorRotation().Equals(Before, 1e-3)) << "the camera orbits";
	Release(EKeys::MiddleMouseButton);
	Frame();
	ASSERT_TRUE(Current()->IsA<UToolsTestWorkspaceState>());

	Action(BFInputActions::UndoAction);
	Frame();
	EXPECT_EQ(Option()->OptionName, "Second");
	EXPECT_EQ(History()->RedoStack.size(), 1u) << "one undo for one press";
}
