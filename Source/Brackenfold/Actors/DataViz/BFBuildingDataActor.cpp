#include "Source/Brackenfold/Actors/DataViz/BFBuildingDataActor.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/DataViz/BFLevelDataActor.h"
#include "Source/Brackenfold/Data/BFBuildingData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"

ABFBuildingDataActor::ABFBuildingDataActor()
{
	BuildingRoot = CreateDefaultSubobject<USceneComponent>("BuildingSceneRoot");
	SetRootComponent(BuildingRoot);
}

IMPLEMENT_CLASS(ABFBuildingDataActor, "/Script/Brackenfold")
{
	Class.Property("BuildingRoot", &ThisClass::BuildingRoot, CPF_Edit | CPF_EditConst | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
	Class.Property("BuildingData", &ThisClass::BuildingData);
	Class.Property("LevelActors", &ThisClass::LevelActors);
}
