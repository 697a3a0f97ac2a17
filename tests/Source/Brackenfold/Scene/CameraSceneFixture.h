// The camera's test scene: the engine loop on a test clock with the application's game instance,
// player controller, camera pawn and viewport client, a project with one design option, and the
// camera at its default views (the plan camera 1000 up). Every frame is a 60th of a second.
#pragma once

#include "Platform/Framework/Camera/CameraComponent.h"
#include "Platform/Framework/Engine/EngineClock.h"
#include "Platform/Framework/Engine/EngineLoop.h"
#include "Platform/Framework/Engine/Viewport.h"
#include "Platform/Framework/World/World.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Actors/BFCameraPawn.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/BFGameInstance.h"
#include "Source/Brackenfold/BFGameViewportClient.h"
#include "Source/Brackenfold/BrackenfoldGameModeBase.h"
#include "Source/Brackenfold/Components/BFCameraControlComponent.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFDesignCanvas.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/Data/BFTuneables.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"

#include <gtest/gtest.h>

#include <string_view>

// The scene tests' game mode: the player controller and the camera pawn.
class ACameraSceneGameMode : public ABrackenfoldGameModeBase
{
	DECLARE_CLASS(ACameraSceneGameMode, ABrackenfoldGameModeBase)

public:
	ACameraSceneGameMode()
	{
		PlayerControllerClass = ABFPlayerControllerV2::StaticClass();
		DefaultPawnClass = ABFCameraPawn::StaticClass();
	}
};

// Base for the scene tests. The constructor brings up the loop, a project and the default views in
// that order, so a test body starts with a controlled pawn and can use the accessors at once.
class CameraScene : public ::testing::Test
{
public:
	static constexpr double DefaultPlanHeight = 1000.0;

	// The flags are applied by the first member, before the loop starts, so features read during
	// startup already see them. A custom game instance class must derive from UBFGameInstance,
	// since Tuneables() casts to it and uses the result unchecked.
	explicit CameraScene(std::string_view Flags = {}, UClass* GameInstanceClass = UBFGameInstance::StaticClass())
		: FeatureFlags(Flags)
	{
		// This context is static and outlives a test. Clearing it keeps the last trace of one test
		// from matching the first trace of the next.
		ABFPlayerControllerV2::GetPreviousBroadcastTrace() = FBFCursorContext();
		FEngineLoopSettings Settings;
		Settings.GameInstanceClass = GameInstanceClass;
		Settings.GameModeClass = ACameraSceneGameMode::StaticClass();
		Settings.ViewportClientClass = UBFGameViewportClient::StaticClass();
		// The loop gets a pointer to the member clock, which therefore has to live as long as the
		// loop does.
		Settings.Clock = &Clock;
		Loop.Init(Settings);
		Controller = Cast<ABFPlayerControllerV2>(Loop.GetWorld()->GetFirstPlayerController());
		UBFDataOwner* Owner = Controller->ProjectDataOwner;
		// The option and its canvas are created, registered and added first, so the owner receives
		// a project that is already complete.
		Project = Owner->CreateEmptyProjectData();
		UBFTopLevelDesignOptionData* Option = NewObject<UBFTopLevelDesignOptionData>(Project);
		Option->Canvas = NewObject<UBFDesignCanvas>(Option);
		Project->RegisterCreatedObject(Option);
		Project->RegisterCreatedObject(Option->Canvas);
		Project->AddDesignOption(Option);
		Owner->SetProjectData(Project, false, true);

		// This is a reference into the tuneables asset, so the edits change the defaults
		// themselves; the last call then applies the same views to the pawn.
		FBFProjectCameraViews& Defaults = Tuneables()->DefaultCameraSettings;
		Defaults.PerspectiveCameraTransform = FTransform(FRotator(-30.0, 45.0, 0.0), FVector(-2000.0, -2000.0, 1500.0));
		Defaults.PlanCameraTransform = FTransform(FVector(0.0, 0.0, DefaultPlanHeight));
		Defaults.ParallelCameraTransform = FTransform(FRotator(-45.0, 45.0, 0.0), FVector(-3000.0, -3000.0, 3000.0));
		Defaults.CameraSettings.OrthoWidth = 4000.0f;
		Pawn()->SetCameraViews(Defaults);
	}

	// Shuts the loop down while the clock and the feature flags are still alive, since members are
	// destroyed only after this body.
	~CameraScene() override { Loop.Exit(); }

	UBFTuneables* Tuneables() const { return Cast<UBFGameInstance>(Loop.GetWorld()->GetGameInstance())->TuneableDataAsset; }
	// Looked up on each call and not cached, so the accessors follow whichever pawn the controller
	// has now.
	ABFCameraPawn* Pawn() const { return Controller->GetPawn<ABFCameraPawn>(); }
	UBFCameraControlComponent* Control() const { return Pawn()->ControlComponent; }
	UCameraComponent* Camera() const { return Pawn()->CameraComponent; }
	FViewport* Viewport() const { return Loop.GetViewportClient()->GetGameViewport(); }

	void Place(const FVector& Location, const FRotator& Rotation) const
	{
		Pawn()->SetActorLocation(Location);
		Pawn()->SetActorRotation(Rotation);
	}

	// The cursor over the pixel, its ray met with the ground plane as the controller traces it.
	FBFCursorContext CursorAt(const FVector2D& Screen) const
	{
		// The controller's own mouse position is moved as well, so code that reads it agrees with
		// the returned context. A failed trace gives a default context instead of an error.
		Controller->MousePosition = Screen;
		return Controller->TraceUnderScreenPosition(Screen).value_or(FBFCursorContext());
	}

	void Frame()
	{
		// The clock moves first, so the tick that follows sees a sixtieth of a second gone by.
		Clock.Advance(1.0 / 60.0);
		Loop.Tick();
	}

	// Declaration order matters: flags, clock and loop are built in this order and destroyed in
	// reverse, so the loop goes before what it uses.
	FBFScopedFeatureFlags FeatureFlags;
	FTestEngineClock Clock;
	FEngineLoop Loop;
	// Neither pointer owns its object; both belong to the running scene and are not to be used
	// after Loop.Exit.
	ABFPlayerControllerV2* Controller = nullptr;
	UBFProjectData* Project = nullptr;
};

inline void ExpectVectorNear(const FVector& Actual, const FVector& Expected, double Tolerance, const std::string& What)
{
	// One check per axis, so a failure names the component that is off.
	EXPECT_NEAR(Actual.X, Expected.X, Tolerance) << What;
	EXPECT_NEAR(Actual.Y, Expected.Y, Tolerance) << What;
	EXPECT_NEAR(Actual.Z, Expected.Z, Tolerance) << What;
}

inline void ExpectRotatorNear(const FRotator& Actual, const FRotator& Expected, double Tolerance, const std::string& What)
{
	EXPECT_TRUE(Actual.Equals(Expected, Tolerance)) << What << ": " << Actual.ToString() << " against " << Expected.ToString();
}
