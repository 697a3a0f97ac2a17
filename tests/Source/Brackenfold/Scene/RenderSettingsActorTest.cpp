/*
 * Runs a render settings actor in a test world and checks what it carries from one object to
 * another: queued points to mesh instances, and camera, display and dark modes to the post-process
 * volume, the lights and the primitive data. The fixture puts its own themes, a volume and a
 * backdrop in place before the actor finishes spawning, since the actor picks them up as it
 * starts. A test then switches a mode or queues points, runs a frame where points have to be
 * drawn, and reads the result from the receiving object. Two tests reach past the actor, to the
 * selection plane's box and the line renderer's point sizes.
 */
#include "tests/Source/Brackenfold/Scene/CameraSceneFixture.h"

#include "Platform/Framework/Components/BoxComponent.h"
#include "Platform/Framework/Components/DirectionalLightComponent.h"
#include "Platform/Framework/Components/InstancedStaticMeshComponent.h"
#include "Platform/Framework/Components/SkyLightComponent.h"
#include "Platform/Framework/Components/StaticMeshComponent.h"
#include "Platform/Framework/Engine/Engine.h"
#include "Platform/Framework/Engine/MaterialInterface.h"
#include "Platform/Framework/GameFramework/PostProcessVolume.h"
#include "Platform/Framework/GameFramework/StaticMeshActor.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/BFRenderSettingsActor.h"
#include "Source/Brackenfold/Actors/BFSelectionPlane.h"
#include "Source/Brackenfold/Components/BFLineBatchComponent.h"
#include "Source/Brackenfold/Enums/BFPrimitiveRenderFlags.h"
#include "Source/Brackenfold/Frameworks/Style/BFStyleManager.h"

#include <bit>

// The actor as its asset makes it: with a sun, a sky light and point materials.
class ATestRenderSettingsActor : public ABFRenderSettingsActor
{
	DECLARE_CLASS(ATestRenderSettingsActor, ABFRenderSettingsActor)

public:
	ATestRenderSettingsActor()
	{
		Sun = CreateDefaultSubobject<UDirectionalLightComponent>("Sun");
		Sky = CreateDefaultSubobject<USkyLightComponent>("Sky");
		// The class default object is a template and not an actor in a world, so materials are
		// made just for real instances, each owning its own.
		if (!HasAnyFlags(RF_ClassDefaultObject))
		{
			ForegroundPointMaterial = NewObject<UMaterialInterface>(this, "Foreground");
			OccludedPointMaterial = NewObject<UMaterialInterface>(this, "Occluded");
		}
	}

	using ABFRenderSettingsActor::BackdropActor;
	using ABFRenderSettingsActor::ForegroundPointMaterial;
	using ABFRenderSettingsActor::OccludedPointMaterial;
	TObjectPtr<UDirectionalLightComponent> Sun;
	TObjectPtr<USkyLightComponent> Sky;
};

IMPLEMENT_CLASS(ATestRenderSettingsActor, "/Script/BrackenfoldTests")
{
}

// Tuneables whose themes the test writes.
class URenderSettingsTuneables : public UBFTuneables
{
	DECLARE_CLASS(URenderSettingsTuneables, UBFTuneables)

public:
	// These return references, so what the fixture writes lands in the tuneables themselves and
	// not in a copy.
	FBFTheme& Light() { return LightMode; }
	FBFTheme& Dark() { return DarkMode; }
};

IMPLEMENT_CLASS(URenderSettingsTuneables, "/Script/BrackenfoldTests")
{
}

namespace
{
class RenderSettings : public CameraScene
{
public:
	RenderSettings()
	{
		UBFGameInstance* GameInstance = Cast<UBFGameInstance>(Loop.GetWorld()->GetGameInstance());
		Themes = NewObject<URenderSettingsTuneables>(GameInstance, "Themes");
		// Taken over before the asset is replaced by the next statement; after that the game
		// instance no longer leads to the old settings.
		Themes->DefaultCameraSettings = GameInstance->TuneableDataAsset->DefaultCameraSettings;
		GameInstance->TuneableDataAsset = Themes;
		// Both themes get the same profile and looks, so the expected values hold in light and in
		// dark mode.
		for (FBFTheme* Theme : {&Themes->Light(), &Themes->Dark()})
		{
			FBFDisplayModeProfile Realistic;
			// The second name is one the engine doesn't know, so it ends up in the list of
			// unhandled commands, where a test can see that it ran.
			Realistic.ConsoleCommands = {"r.Lumen.Enable 1", "bf.Test.Second"};
			Realistic.DirectionalLightIntensity = 7.0f;
			Realistic.DirectionalLightShadowAmount = 0.25f;
			Realistic.SkyLightIntensity = 3.0f;
			Realistic.AOIntensity = 0.9f;
			Realistic.AORadius = 55.0f;
			Realistic.AOPower = 1.5f;
			Realistic.AOBias = 2.5f;
			Realistic.VignetteAmount = 0.3f;
			Theme->DisplayModeProfiles.Add(EBFModelDisplayMode::Realistic, Realistic);
			// Leaves one display mode without a profile, for the test that switches to it.
			Theme->DisplayModeProfiles.Remove(EBFModelDisplayMode::Analytical);
			// Different materials in the two lists let a test tell from the volume alone which
			// list was applied.
			Theme->PlanViewPostProcessMaterials.Array = {{0.5f, PlanMaterial}};
			Theme->PerspectiveViewPostProcessMaterials.Array = {{1.0f, PerspectiveMaterial}};
		}
		Volume = Loop.GetWorld()->SpawnActor<APostProcessVolume>();
		Backdrop = Loop.GetWorld()->SpawnActor<AStaticMeshActor>();
		const FTransform Origin;
		// The deferred spawn holds back the actor's start until FinishSpawning, which leaves room
		// to set BackdropActor. The volume and backdrop are spawned earlier so that they exist by
		// then.
		Actor = Loop.GetWorld()->SpawnActorDeferred<ATestRenderSettingsActor>(ATestRenderSettingsActor::StaticClass(), Origin);
		Actor->BackdropActor = Backdrop;
		Actor->FinishSpawning(Origin);
	}

	UBFStyleManager* Style() const { return Controller->ProjectDataOwner->StyleManager; }
	UBFLineBatchComponent* LineRenderer() const { return Cast<UBFGameInstance>(Loop.GetWorld()->GetGameInstance())->GlobalLineRenderer; }
	// The at() throws if no primitive data was written, where a plain index would read past the
	// end.
	float BackdropData() const { return Backdrop->GetStaticMeshComponent()->GetCustomPrimitiveData().at(0); }

	// Made by default initialisers, which run before the constructor's body, so the themes can
	// already refer to them there.
	UMaterialInterface* PlanMaterial = NewObject<UMaterialInterface>(nullptr, "PlanLook");
	UMaterialInterface* PerspectiveMaterial = NewObject<UMaterialInterface>(nullptr, "PerspectiveLook");
	URenderSettingsTuneables* Themes = nullptr;
	APostProcessVolume* Volume = nullptr;
	AStaticMeshActor* Backdrop = nullptr;
	ATestRenderSettingsActor* Actor = nullptr;
};
}

TEST_F(RenderSettings, EachFrameShowsThePointsQueuedSinceTheLast)
{
	EXPECT_EQ(Actor->GetForegroundPointMeshComponent()->GetMaterial(0), Actor->ForegroundPointMaterial.Get());
	EXPECT_EQ(Actor->GetOccludedPointMeshComponent()->GetMaterial(0), Actor->OccludedPointMaterial.Get());

	// The colour is packed with red in the highest byte and alpha in the lowest: 1.0 gives FF, 0.5
	// gives 80, 0 gives 00 and alpha 1.0 gives FF, together 0xFF8000FF.
	const FLinearColor Orange(1.0f, 0.5f, 0.0f, 1.0f);
	LineRenderer()->DrawPoint(FVector(10.0, 20.0, 30.0), Orange, 2.5f, 0);
	// The depth test flag sends a point to the occluded mesh, while flags 0 sends it to the
	// foreground. One and two points make a mix-up of the meshes visible.
	LineRenderer()->DrawPoint(FVector(1.0, 2.0, 3.0), Orange, 1.0f, static_cast<uint8>(EBFPrimitiveRenderFlags::DrawWithDepthTest));
	LineRenderer()->DrawPoint(FVector(4.0, 5.0, 6.0), Orange, 1.0f, static_cast<uint8>(EBFPrimitiveRenderFlags::DrawWithDepthTest));
	// The points are only queued until a frame runs; the frame turns them into instances and
	// empties both queues.
	Frame();
	const UInstancedStaticMeshComponent* Foreground = Actor->GetForegroundPointMeshComponent();
	// Ends the test if there is no instance, since the reads below all ask for instance 0.
	ASSERT_EQ(Foreground->GetInstanceCount(), 1);
	EXPECT_EQ(Actor->GetOccludedPointMeshComponent()->GetInstanceCount(), 2);
	// 0xFF8000FF read as a float is a NaN: the bits must pass unchanged.
	EXPECT_EQ(Foreground->GetCustomDataWord(0, 0), 0xFF8000FFu);
	EXPECT_EQ(Foreground->GetCustomDataValue(0, 1), 2.5f);
	EXPECT_EQ(Foreground->GetCustomDataValue(0, 2), -100.0f);
	FTransform Placement;
	ASSERT_TRUE(Foreground->GetInstanceTransform(0, Placement, /*bWorldSpace=*/true));
	EXPECT_EQ(Placement.GetTranslation(), FVector(10.0, 20.0, 30.0));
	EXPECT_TRUE(LineRenderer()->ForegroundPoints.empty());
	EXPECT_TRUE(LineRenderer()->DepthTestedPoints.empty());

	// With nothing queued, the frame has to remove the old instances, or points would stay on
	// screen after their drawing stopped.
	Frame();
	EXPECT_EQ(Foreground->GetInstanceCount(), 0) << "an empty frame shows no points";
	EXPECT_EQ(Actor->GetOccludedPointMeshComponent()->GetInstanceCount(), 0);
}

TEST_F(RenderSettings, TheCameraModeChoosesThePostProcessLookAndTheBackdrop)
{
	struct FCase
	{
		EBFCameraMode Mode;
		UMaterialInterface* Look;
		float Backdrop;
	};
	// Perspective comes last on purpose: it leaves the perspective look in the volume, which the
	// check after the loop relies on.
	const FCase Cases[] = {
		{EBFCameraMode::Plan, PlanMaterial, 0.0f},
		{EBFCameraMode::Parallel, PerspectiveMaterial, 0.0f},
		{EBFCameraMode::Perspective, PerspectiveMaterial, 1.0f},
	};
	for (const FCase& Case : Cases)
	{
		Control()->SetCameraMode(Case.Mode);
		// A size of 1 after every switch shows that the look is replaced and not added to the one
		// before.
		ASSERT_EQ(Volume->Settings.WeightedBlendables.Array.size(), 1u);
		EXPECT_EQ(Volume->Settings.WeightedBlendables.Array[0].Object.Get(), Case.Look) << static_cast<int>(Case.Mode);
		EXPECT_EQ(BackdropData(), Case.Backdrop) << static_cast<int>(Case.Mode);
	}

	// Destroy marks the actors, and the object can still be read afterwards. A switch to Plan
	// would have written PlanMaterial, so finding the earlier look proves that the volume was
	// passed over.
	Backdrop->Destroy();
	Volume->Destroy();
	Control()->SetCameraMode(EBFCameraMode::Plan);
	EXPECT_EQ(Volume->Settings.WeightedBlendables.Array[0].Object.Get(), PerspectiveMaterial) << "a volume being destroyed is skipped";
}

TEST_F(RenderSettings, DarkModeMarksTheGroundPlaneWithTheMomentOfTheSwitch)
{
	// A reference to the plane's live data, so the later checks see each change without fetching
	// it again.
	const std::vector<float>& Data = Actor->GetMainPlane()->GetCustomPrimitiveData();
	ASSERT_GE(Data.size(), 2u);
	EXPECT_EQ(Data[0], 1.0f) << "light at BeginPlay";
	// Lets the world's clock run on, so that the moment of the switch can't be confused with a
	// start value near zero.
	for (int32 Step = 0; Step < 30; ++Step)
	{
		Frame();
	}
	Style()->SetIsDarkMode(true);
	// Checked before another frame runs: the switch itself writes the data.
	EXPECT_EQ(Data[0], 0.0f);
	EXPECT_EQ(Data[1], static_cast<float>(Loop.GetWorld()->GetRealTimeSeconds()));
	EXPECT_GT(Data[1], 0.4f);
	// Moves the clock again, so that the second switch has a moment of its own to record.
	Frame();
	Style()->SetIsDarkMode(false);
	EXPECT_EQ(Data[0], 1.0f);
	EXPECT_EQ(Data[1], static_cast<float>(Loop.GetWorld()->GetRealTimeSeconds()));
}

TEST_F(RenderSettings, TheDisplayModeProfileSetsCommandsLightsAndVolumeOnce)
{
	// A second BeginPlay binds nothing twice.
	Actor->BeginPlay();
	// Showing the first mode may have left commands in the list already, so just the growth from
	// here is judged.
	const std::size_t CommandsBefore = GEngine->GetUnhandledCommands().size();
	Style()->SetModelDisplayMode(EBFModelDisplayMode::Realistic);
	const std::vector<std::string>& Commands = GEngine->GetUnhandledCommands();
	ASSERT_GE(Commands.size(), CommandsBefore + 1);
	EXPECT_EQ(Commands.back(), "bf.Test.Second") << "the commands run in order, once";
	// The list holds unhandled commands alone. The second command adds one entry, and the first
	// adds another if the engine has no handler for it, so the growth is one or two.
	EXPECT_LE(Commands.size(), CommandsBefore + 2);
	EXPECT_EQ(Actor->Sun->Intensity, 7.0f);
	EXPECT_EQ(Actor->Sun->ShadowAmount, 0.25f);
	EXPECT_EQ(Actor->Sky->Intensity, 3.0f);
	EXPECT_EQ(Volume->Settings.AmbientOcclusionIntensity, 0.9f);
	EXPECT_EQ(Volume->Settings.AmbientOcclusionRadius, 55.0f);
	EXPECT_EQ(Volume->Settings.AmbientOcclusionPower, 1.5f);
	EXPECT_EQ(Volume->Settings.AmbientOcclusionBias, 2.5f);
	EXPECT_EQ(Volume->Settings.VignetteIntensity, 0.3f);

	// Analytical has no profile in these themes: nothing changes.
	Actor->Sun->SetIntensity(1.0f);
	// The intensity of 1.0 set by hand acts as a marker: applying the Realistic profile again
	// would turn it back to 7.0.
	Style()->SetModelDisplayMode(EBFModelDisplayMode::Analytical);
	EXPECT_EQ(Actor->Sun->Intensity, 1.0f);
	EXPECT_EQ(Actor->GetCachedModelDisplayMode(), EBFModelDisplayMode::Analytical);
}

TEST_F(RenderSettings, TheControllersEndOfPlayShowsTheFirstDisplayModeAgain)
{
	Style()->SetModelDisplayMode(EBFModelDisplayMode::Realistic);
	// Run again while Realistic is shown, BeginPlay leaves that mode in the cache, and the end of
	// play goes back to the cached mode.
	Actor->BeginPlay();
	EXPECT_EQ(Actor->GetCachedModelDisplayMode(), EBFModelDisplayMode::Realistic);
	// Moves the light away from the profile, so that 7.0 afterwards can only come from the profile
	// being applied anew.
	Actor->Sun->SetIntensity(1.0f);
	// Sends the controller's event by hand, which leaves the world and the actor in place for the
	// checks.
	Controller->OnEndPlay.Broadcast(Controller, EEndPlayReason::Quit);
	EXPECT_EQ(Actor->Sun->Intensity, 7.0f);
	EXPECT_EQ(Actor->GetOwner(), Controller);
}

TEST_F(RenderSettings, TheSelectionPlaneIsAScaledThinBox)
{
	const FTransform At(FVector(0.0, 0.0, 250.0));
	ABFSelectionPlane* Plane = Loop.GetWorld()->SpawnActorDeferred<ABFSelectionPlane>(ABFSelectionPlane::StaticClass(), At);
	// The sizes have to be set before FinishSpawning, which is why the spawn is deferred.
	Plane->PlaneXYScale = 50.0f;
	Plane->PlaneThickness = 5.0f;
	Plane->FinishSpawning(At);
	const FBoxSphereBounds Bounds = Plane->PlaneCollision->CalcBounds(Plane->PlaneCollision->GetComponentTransform());
	// A box extent is half a side: 50 x 100 = 5000 each way makes the plane 10000 across, and a
	// thickness of 5 makes it 10 high.
	ExpectVectorNear(Bounds.BoxExtent, FVector(5000.0, 5000.0, 5.0), 1e-6, "50 x 100 across, 5 up and down");
	ExpectVectorNear(Bounds.Origin, FVector(0.0, 0.0, 250.0), 1e-6, "about the actor");
	EXPECT_EQ(Cast<UBFGameInstance>(Loop.GetWorld()->GetGameInstance())->SelectionPlaneClass.Get(), ABFSelectionPlane::StaticClass());
}

TEST_F(RenderSettings, PointSizesFollowTheOrthoWidthInTheOrthographicModes)
{
	Camera()->SetOrthoWidth(5000.0f);
	struct FCase
	{
		EBFCameraMode Mode;
		uint16 Size;
	};
	// A size of 4.0 is stored in thousandths, as 4000. At an ortho width of 5000 the two
	// orthographic modes halve it to 2000, and perspective ignores the width.
	const FCase Cases[] = {{EBFCameraMode::Plan, 2000}, {EBFCameraMode::Parallel, 2000}, {EBFCameraMode::Perspective, 4000}};
	for (const FCase& Case : Cases)
	{
		// The mode is set before the point is drawn, since the size is already fixed in the queue;
		// no frame runs in this test.
		Control()->SetCameraMode(Case.Mode);
		LineRenderer()->DrawPoint(FVector(0.0, 0.0, 0.0), FLinearColor(1.0f, 1.0f, 1.0f, 1.0f), 4.0f, 0);
		ASSERT_FALSE(LineRenderer()->ForegroundPoints.empty());
		// The queue is not emptied between the cases and grows by one each time, so the point just
		// drawn is the one at the back.
		EXPECT_EQ(LineRenderer()->ForegroundPoints.back().Size, Case.Size) << static_cast<int>(Case.Mode);
	}
}
