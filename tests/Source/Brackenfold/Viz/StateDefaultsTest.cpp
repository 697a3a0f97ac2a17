// What the camera and workspace states hold when they are made: the orbit state is activated by
// "OrbitCamera", the pan state by nothing set beforehand, and only the root workspace state
// replaces the page when a different one is shown.
#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/FSMStates/BFFSMCrossSectionState.h"
#include "Source/Brackenfold/FSMStates/BFFSMOrbitCameraState.h"
#include "Source/Brackenfold/FSMStates/BFFSMPanCameraState.h"
#include "Source/Brackenfold/FSMStates/BFFSMWorkspaceSelectState.h"

#include <gtest/gtest.h>

TEST(StateDefaults, CameraStatesNameTheirActivatingAction)
{
	const UBFFSMOrbitCameraState* Orbit = NewObject<UBFFSMOrbitCameraState>();
	const UBFFSMPanCameraState* Pan = NewObject<UBFFSMPanCameraState>();
	EXPECT_EQ(Orbit->ActivatingAction, FName("OrbitCamera"));
	EXPECT_TRUE(Pan->ActivatingAction.IsNone());
	EXPECT_TRUE(Orbit->CapturedKeyMapping.ActionName.IsNone()) << "no mapping found held yet";
	EXPECT_EQ(Orbit->UIMode, EFSMUIMode::NoChange);
	EXPECT_EQ(Pan->UIMode, EFSMUIMode::NoChange);
}

TEST(StateDefaults, OnlyTheRootWorkspaceStateReplacesThePage)
{
	EXPECT_EQ(NewObject<UBFFSMWorkspaceSelectState>()->UIMode, EFSMUIMode::ReplaceIfDifferent);
	EXPECT_EQ(NewObject<UBFFSMCrossSectionState>()->UIMode, EFSMUIMode::NoChange);
	EXPECT_EQ(UBFFSMCrossSectionState::StaticClass()->GetSuperClass(), UBFFSMBaseWorkspaceState::StaticClass());
	EXPECT_EQ(UBFFSMBaseWorkspaceState::StaticClass()->GetSuperClass(), UBaseUIFSMState::StaticClass());
}
