// ABFBuildingPlacementDataActor: stands for a building placed in a design option.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Framework/Components/SceneComponent.h"
#include "Platform/Framework/GameFramework/Actor.h"
#include "Platform/Object/Pointers/ObjectPtr.h"

class ABFBuildingDataActor;
class UBFBuildingPlacementData;
class UBFTopLevelDesignOptionData;

class ABFBuildingPlacementDataActor : public AActor
{
	DECLARE_CLASS(ABFBuildingPlacementDataActor, AActor)

public:
	ABFBuildingPlacementDataActor();

	TObjectPtr<USceneComponent> PlacementRoot;
	TObjectPtr<UBFBuildingPlacementData> PlacementData;
	TObjectPtr<UBFTopLevelDesignOptionData> DesignOptionData;
	TObjectPtr<ABFBuildingDataActor> BuildingDataActor;
};
