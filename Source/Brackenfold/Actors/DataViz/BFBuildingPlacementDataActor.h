// ABFBuildingPlacementDataActor: stands for a building placed on a design canvas. It spawns the
// building actor, follows the placement's transform and, every frame, keeps its building's gravity
// pipeline (pruning the pipelines of vanished buildings).
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Framework/Components/SceneComponent.h"
#include "Platform/Framework/GameFramework/Actor.h"
#include "Platform/Object/Pointers/ObjectPtr.h"

#include <memory>

class ABFBuildingDataActor;
class FBFGravityPipeline;
class UBFBuildingPlacementData;
class UBFTopLevelDesignOptionData;

class ABFBuildingPlacementDataActor : public AActor
{
	DECLARE_CLASS(ABFBuildingPlacementDataActor, AActor)

public:
	ABFBuildingPlacementDataActor();

	void EndPlay(EEndPlayReason Reason) override;
	void Tick(float DeltaSeconds) override;
	void PostInitializeComponents() override;

	void SpawnBuildingDataActor();
	// Places the actor where the canvas's spawn step puts it: canvas root + the placement's
	// translation, with its rotation.
	void HandleBuildingTransformChanged(UBFBuildingPlacementData* Placement);
	// The frame's step: the building's gravity pipeline, after pruning the manager, when it is keyed
	// by the building; null when the building is missing or has left the project, which only prunes.
	std::shared_ptr<FBFGravityPipeline> UpdateGravityPipeline() const;

	TObjectPtr<USceneComponent> PlacementRoot;
	TObjectPtr<UBFBuildingPlacementData> PlacementData;
	TObjectPtr<UBFTopLevelDesignOptionData> DesignOptionData;
	TObjectPtr<ABFBuildingDataActor> BuildingDataActor;
};
