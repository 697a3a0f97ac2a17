// ABFBuildingDataActor: stands for a building and holds the actors of its levels.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Framework/Components/SceneComponent.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Actors/DataViz/BFBaseFocusableDataActor.h"

class ABFLevelDataActor;
class UBFBuildingData;
class UBFLevelData;

class ABFBuildingDataActor : public ABFBaseFocusableDataActor
{
	DECLARE_CLASS(ABFBuildingDataActor, ABFBaseFocusableDataActor)

public:
	ABFBuildingDataActor();

	TObjectPtr<USceneComponent> BuildingRoot;
	TObjectPtr<UBFBuildingData> BuildingData;
	TMap<TObjectPtr<UBFLevelData>, TObjectPtr<ABFLevelDataActor>> LevelActors;
};
