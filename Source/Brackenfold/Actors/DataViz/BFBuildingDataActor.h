// ABFBuildingDataActor: stands for a building. It keeps one level actor per level, stacked at the
// levels' elevations, and hands the placement's selection states down to them.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Framework/Components/SceneComponent.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Actors/DataViz/BFBaseFocusableDataActor.h"
#include "Source/Brackenfold/Enums/BFSelectionState.h"

class ABFLevelDataActor;
class UBFBuildingData;
class UBFLevelData;

class ABFBuildingDataActor : public ABFBaseFocusableDataActor
{
	DECLARE_CLASS(ABFBuildingDataActor, ABFBaseFocusableDataActor)

public:
	ABFBuildingDataActor();

	void EndPlay(EEndPlayReason Reason) override;
	void PostInitializeComponents() override;

	// Nothing when the level has its actor already, or the game instance's class is unusable.
	void SpawnLevelActor(UBFLevelData* Level);
	// An actor for every level, each placed at its level's elevation from the current list.
	void UpdateLevelActors();
	void HandleLevelAdded(UBFLevelData* Level);
	void HandleLevelRemoved(UBFLevelData* Level);
	void HandleBuildingSelectionStateChanged(UBFBuildingPlacementData* Placement, EBFSelectionState State);
	void HandleLevelSelectionStateChanged(UBFBuildingPlacementData* Placement, UBFLevelData* Level, EBFSelectionState State);
	void DestroyLevelActors();

	ABFLevelDataActor* FindLevelActor(const UBFLevelData* Level) const;

	TObjectPtr<USceneComponent> BuildingRoot;
	TObjectPtr<UBFBuildingData> BuildingData;
	TMap<TObjectPtr<UBFLevelData>, TObjectPtr<ABFLevelDataActor>> LevelActors;

private:
	void HandleBuildingChanged(UBFBuildingData* Building);
	// While its building is stashed, the building's own change notices (its levels leaving) only
	// take the level actors down: re-placing them would unstash the building from inside the stash.
	bool IsBuildingStashed() const;
};
