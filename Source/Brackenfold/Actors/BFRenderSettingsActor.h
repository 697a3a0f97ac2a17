// ABFRenderSettingsActor: the actor that holds the scene's render settings: the instanced meshes
// that draw the frame's points (in front and occluded), the backdrop and the main ground plane far
// below everything. It ticks in the last tick group, after everything that queues points.
#pragma once

#include "Platform/Core/Time/DateTime.h"
#include "Platform/Framework/GameFramework/EndPlayReason.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Actors/BFBaseDataActor.h"

class AStaticMeshActor;
class UInstancedStaticMeshComponent;
class UMaterialInterface;
class UStaticMeshComponent;

class ABFRenderSettingsActor : public ABFBaseDataActor
{
	DECLARE_CLASS(ABFRenderSettingsActor, ABFBaseDataActor)

public:
	static constexpr int32 NumPointCustomDataFloats = 3;

	ABFRenderSettingsActor();

	// Bound by name to the player controller's end of play.
	void OnPlayerControllerEndPlay(AActor* Actor, EEndPlayReason EndPlayReason);
	// The page's time of day: 1970-01-01 plus its whole seconds, and the precise day time as given.
	// What it changes is left to a subclass.
	virtual void SetTime(const FDateTime& NewTime, float PreciseDayTime)
	{
		(void)NewTime;
		(void)PreciseDayTime;
	}

protected:
	TObjectPtr<UMaterialInterface> ForegroundPointMaterial;
	TObjectPtr<UMaterialInterface> OccludedPointMaterial;
	TObjectPtr<AStaticMeshActor> BackdropActor;
	TObjectPtr<UInstancedStaticMeshComponent> OccludedPointMeshComponent;
	TObjectPtr<UInstancedStaticMeshComponent> ForegroundPointMeshComponent;
	TObjectPtr<UStaticMeshComponent> MainPlane;
};
