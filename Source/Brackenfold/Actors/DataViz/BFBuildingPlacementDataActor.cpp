#include "Source/Brackenfold/Actors/DataViz/BFBuildingPlacementDataActor.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/DataViz/BFBuildingDataActor.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"

ABFBuildingPlacementDataActor::ABFBuildingPlacementDataActor()
{
	PrimaryActorTick.bCanEverTick = true;
	PlacementRoot = CreateDefaultSubobject<USceneComponent>("BuildingPlacementRoot");
	SetRootComponent(PlacementRoot);
}

IMPLEMENT_CLASS(ABFBuildingPlacementDataActor, "/Script/Brackenfold")
{
	Class.Property("PlacementRoot", &ThisClass::PlacementRoot, CPF_Edit | CPF_EditConst | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
	Class.Property("PlacementData", &ThisClass::PlacementData);
	Class.Property("DesignOptionData", &ThisClass::DesignOptionData);
	Class.Property("BuildingDataActor", &ThisClass::BuildingDataActor);
}
