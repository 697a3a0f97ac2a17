// ABFDesignCanvasActor: the root of everything drawn for one design option. It spawns the selection
// plane, the grid and one actor per object placed on its canvas, keeps them in step with the
// canvas, moves the selection plane height and the grid to the focused level, and draws the tools'
// overlays each frame. The data owner sets the canvas and its design option before the spawn
// finishes.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/CoreTypes.h"
#include "Platform/Framework/Components/SceneComponent.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Platform/Object/Pointers/ScriptInterface.h"
#include "Source/Brackenfold/Actors/BFBaseDataActor.h"

#include <functional>

class ABFBuildingPlacementDataActor;
class ABFGridActor;
class ABFInferencePointActor;
class ABFSelectionPlane;
class ABFSitePlacementDataActor;
class IBFPlaceableData;
class UBFBaseDataObject;
class UBFBuildingPlacementData;
class UBFDesignCanvas;
class UBFInferencePoint;
class UBFSitePlacementData;
class UBFTopLevelDesignOptionData;
struct FBFGridSnapSettings;

class ABFDesignCanvasActor : public ABFBaseDataActor
{
	DECLARE_CLASS(ABFDesignCanvasActor, ABFBaseDataActor)

public:
	ABFDesignCanvasActor();

	void EndPlay(EEndPlayReason Reason) override;
	void Tick(float DeltaSeconds) override;
	void PostInitializeComponents() override;

	void BindCanvasEvents();
	void UnbindCanvasEvents();
	// The selection plane, the grid and the actors of every placed object.
	void SpawnCanvasContent();
	void DestroyCanvasContent();

	// The object's actor when it has one of the class (none when it has one of another class), else
	// a new one; none when the game instance's class for it is unusable.
	ABFBuildingPlacementDataActor* SpawnBuildingPlacementActor(UBFBuildingPlacementData* Placement);
	ABFSitePlacementDataActor* SpawnSitePlacementActor(UBFSitePlacementData* Placement);
	ABFInferencePointActor* SpawnInferencePointActor(UBFInferencePoint* Point);

	void HandlePlaceableDataAdded(TScriptInterface<IBFPlaceableData> Placeable);
	void HandlePlaceableDataRemoved(TScriptInterface<IBFPlaceableData> Placeable);
	void HandleSelectionPlaneZChanged();
	void HandleGridSettingsChanged(const FBFGridSnapSettings& Settings);
	// The selection plane height and the grid follow the focused level, else the canvas root.
	void HandleFocusChanged();

	AActor* FindPlacedActor(const UBFBaseDataObject* Object) const;
	int32 NumPlacedActors() const { return PlacedActors.Num(); }

	TObjectPtr<USceneComponent> SceneComponent;
	float PlaneXYScale = 100.0f;
	float PlaneThickness = 10.0f;
	TObjectPtr<UBFDesignCanvas> CanvasData;
	TObjectPtr<UBFTopLevelDesignOptionData> DesignOptionData;
	TObjectPtr<ABFSelectionPlane> SelectionPlane;
	TObjectPtr<ABFGridActor> GridActor;

protected:
	TMap<TObjectPtr<UBFBaseDataObject>, TObjectPtr<AActor>> PlacedActors;

private:
	FVector GetRootLocation() const;
	// The steps every placed object's actor shares; Prepare sets the actor's data before its
	// construction finishes.
	template <typename ActorType>
	ActorType* SpawnPlacedActor(UBFBaseDataObject* Object, UClass* Class, const FTransform& Transform,
		const std::function<void(ActorType*)>& Prepare, bool bAttach);
	// Moves the selection plane height and the grid to the location.
	void FollowFocusTo(const FVector& Location);
};
