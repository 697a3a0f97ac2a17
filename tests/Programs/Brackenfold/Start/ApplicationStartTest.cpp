/*
 * Starts the application in process on a clock the test owns, runs three frames and checks the
 * state they leave. The modules are registered and started first, because the loop that
 * StartApplication fills runs on top of them, and they are unloaded only after the loop has
 * exited. From the game instance the checks go to the single player controller, and through it to
 * the state machine, the default project, the focus chain, the undo history and the installed
 * services. The checks build on each other, so those whose result is used later are ASSERTs that
 * end the test.
 */
#include "Programs/Brackenfold/ApplicationLoop.h"
#include "Programs/Brackenfold/ApplicationModules.h"

#include "Platform/Framework/Engine/EngineClock.h"
#include "Platform/Framework/Modules/ModuleManager.h"
#include "Platform/Framework/World/World.h"
#include "Source/Brackenfold/Actors/BFCameraPawn.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/BFGameInstance.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Components/QXFSMComponent.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFProjectHistoryData.h"
#include "Source/Brackenfold/Data/BFSiteData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/FSMStates/BFFSMWorkspaceSelectState.h"
#include "Source/Brackenfold/FSMStates/UIFSM.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

TEST(ApplicationStart, ThreeFramesLeaveOneControllerWithTheDefaultProject)
{
	FModuleManager Modules;
	Modules.RegisterStaticModules(GetApplicationModules());
	testing::internal::CaptureStderr();
	// What start-up writes to stderr is captured and dropped, so it does not clutter the test's
	// output.
	Modules.StartupModulesAtLaunch();
	testing::internal::GetCapturedStderr();
	{
		// The inner scope destroys the loop before the clock it was given by pointer, and both
		// before the modules are unloaded below.
		FTestEngineClock Clock(0.0);
		FEngineLoop Loop;
		ASSERT_TRUE(StartApplication(Loop, MakeApplicationLoopSettings(&Clock)));
		// The stop flag stays false, so the frame count alone ends the run and the returned 3
		// means that no frame was cut short.
		const std::atomic<bool> NeverStop{false};
		EXPECT_EQ(RunApplicationFrames(Loop, 3, NeverStop), 3);

		ASSERT_NE(Cast<UBFGameInstance>(Loop.GetGameInstance()), nullptr);
		std::vector<ABFPlayerControllerV2*> Controllers;
		for (APlayerController* Controller : Loop.GetWorld()->GetPlayerControllers())
		{
			// Cast gives null for a controller of another class, so the count of one below
			// concerns this class alone.
			if (ABFPlayerControllerV2* Application = Cast<ABFPlayerControllerV2>(Controller))
			{
				Controllers.push_back(Application);
			}
		}
		ASSERT_EQ(Controllers.size(), 1u);
		EXPECT_NE(Controllers[0]->GetPawn<ABFCameraPawn>(), nullptr);
		// Through the start-up state into the main state.
		const UFSM* Machine = Controllers[0]->FSMComponent->FSM;
		ASSERT_NE(Cast<UUIFSM>(Machine), nullptr);
		ASSERT_NE(Machine->GetCurrentState(), nullptr);
		EXPECT_TRUE(Machine->GetCurrentState()->IsA<UBFFSMWorkspaceSelectState>());
		EXPECT_TRUE(Controllers[0]->bPerformMouseTraces);
		const UBFDataOwner* Owner = Controllers[0]->ProjectDataOwner;
		const UBFProjectData* Project = Owner->ProjectData;
		ASSERT_NE(Project, nullptr);
		ASSERT_EQ(Project->SitesData.size(), 1u);
		const UBFPolyLineData* Perimeter = Project->SitesData[0]->PerimeterData;
		ASSERT_NE(Perimeter, nullptr);
		EXPECT_TRUE(Perimeter->IsClosed());
		const double S = 6361.4912109375;
		// The default site is a square with one corner on the origin, listed up the Y axis first
		// and then across in X. The order matters, since nodes are compared index by index.
		const std::vector<FVector2D> Corners = {{0.0, 0.0}, {0.0, S}, {S, S}, {S, 0.0}};
		ASSERT_EQ(Perimeter->NumNodes(), 4);
		for (std::size_t Index = 0; Index < Corners.size(); ++Index)
		{
			EXPECT_EQ(Perimeter->GetNodes()[Index]->GetNodeCoords(), Corners[Index]) << Index;
		}
		ASSERT_EQ(Project->DesignOptions.size(), 1u);
		// GetFocusChain takes a non-const project, hence the cast; the chain's one entry must be
		// the project's only design option.
		const FBFFocusChain& Chain = Controllers[0]->ToolsManager->FocusManager->GetFocusChain(const_cast<UBFProjectData*>(Project));
		ASSERT_EQ(Chain.Entries.size(), 1u);
		EXPECT_EQ(Chain.Entries[0].GetId(), Project->DesignOptions[0]->GetObjectId());
		EXPECT_TRUE(Owner->ProjectHistory->HistoryStack.empty());
		EXPECT_TRUE(Owner->ProjectHistory->RedoStack.empty());
		EXPECT_TRUE(Owner->CurrentProjectFilePath.empty());
		// Comparing vectors checks the order of the names as well as their presence, so adding,
		// removing or reordering a service means changing this list.
		EXPECT_EQ(Owner->GetInstalledServiceNames(),
			(std::vector<std::string>{"FBFOverlayManager", "FBFLocalhubUpdateQueue", "FBFVisibilityManager",
				"FBFRepresentationManager", "FBFSpacesPipelineManager", "FBFGravityPipelineManager", "FBFStructuralFramesPipelineManager",
				"FBFNonStructuralWallsPipelineManager", "FBFStructuralProductsPipelineManager",
				"FBFDeckRegionsPipelineManager", "FBFBuildingAreaPipelineManager", "FBFUserActivityTracker"}));
		Loop.Exit();
	}
	Modules.UnloadModulesAtShutdown();
}
