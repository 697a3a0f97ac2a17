// ABFRenderSettingsActor: the actor that holds the scene's render settings: the instanced meshes
// that draw the frame's points (in front and occluded), the backdrop and the main ground plane far
// below everything. It ticks in the last tick group, after everything that queues points, and
// follows the model display mode (console commands, lights, ambient occlusion, vignette), the
// camera mode (post-process materials, backdrop) and dark mode (ground plane). A light, volume or
// backdrop the level does not have is skipped.
#pragma once

#include "Platform/Core/Time/DateTime.h"
#include "Platform/Framework/GameFramework/EndPlayReason.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Actors/BFBaseDataActor.h"
#include "Source/Brackenfold/Components/BFBatchedPoint.h"
#include "Source/Brackenfold/Enums/BFCameraMode.h"
#include "Source/Brackenfold/Enums/BFModelDisplayMode.h"

#include <vector>

class AStaticMeshActor;
class UBFStyleManager;
class UInstancedStaticMeshComponent;
class UMaterialInterface;
class UStaticMeshComponent;

class ABFRenderSettingsActor : public ABFBaseDataActor
{
	DECLARE_CLASS(ABFRenderSettingsActor, ABFBaseDataActor)

public:
	static constexpr int32 NumPointCustomDataFloats = 3;

	ABFRenderSettingsActor();

	// The point materials go to slot 0 of their components.
	void OnConstruction(const FTransform& Transform);
	// Runs OnConstruction: the platform's actors have no construction step of their own.
	void PostInitializeComponents() override;
	// Binds to the data owner's style manager and camera mode and to the player controller's end
	// of play (once each, however often play begins), then shows the current display mode.
	void BeginPlay() override;
	// Shows exactly the points queued since the previous frame.
	void Tick(float DeltaSeconds) override;

	// Bound by name to the player controller's end of play: the display mode of BeginPlay again.
	void OnPlayerControllerEndPlay(AActor* Actor, EEndPlayReason EndPlayReason);
	// The page's time of day: 1970-01-01 plus its whole seconds, and the precise day time as given.
	// What it changes is left to a subclass.
	virtual void SetTime(const FDateTime& NewTime, float PreciseDayTime)
	{
		(void)NewTime;
		(void)PreciseDayTime;
	}

	void ApplyDisplayModeProfile(EBFModelDisplayMode Mode);
	void HandleCameraModeChanged(EBFCameraMode Mode);
	void HandleDarkModeChanged(bool bDark);
	// One instance per point, with its colour's bits, its size and -100 as custom data.
	static void FillPointComponent(UInstancedStaticMeshComponent* Component, const std::vector<FBFBatchedPoint>& Points);

	UInstancedStaticMeshComponent* GetOccludedPointMeshComponent() const { return OccludedPointMeshComponent; }
	UInstancedStaticMeshComponent* GetForegroundPointMeshComponent() const { return ForegroundPointMeshComponent; }
	UStaticMeshComponent* GetMainPlane() const { return MainPlane; }
	EBFModelDisplayMode GetCachedModelDisplayMode() const { return CachedModelDisplayMode; }

protected:
	TObjectPtr<UMaterialInterface> ForegroundPointMaterial;
	TObjectPtr<UMaterialInterface> OccludedPointMaterial;
	TObjectPtr<AStaticMeshActor> BackdropActor;
	TObjectPtr<UInstancedStaticMeshComponent> OccludedPointMeshComponent;
	TObjectPtr<UInstancedStaticMeshComponent> ForegroundPointMeshComponent;
	TObjectPtr<UStaticMeshComponent> MainPlane;
	EBFModelDisplayMode CachedModelDisplayMode = EBFModelDisplayMode::Analytical;

private:
	UBFStyleManager* GetStyleManager() const;
	// The ground plane's material blends from this moment towards the dark or the light look.
	void MarkDarkMode(bool bDark);
};
