#include "Source/Brackenfold/Actors/DataViz/BFDesignCanvasActor.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/BFSelectionPlane.h"
#include "Source/Brackenfold/Actors/DataViz/BFGridActor.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/BFDesignCanvas.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"

ABFDesignCanvasActor::ABFDesignCanvasActor()
{
	PrimaryActorTick.bCanEverTick = true;
	PrimaryActorTick.bStartWithTickEnabled = true;
	SceneComponent = CreateDefaultSubobject<USceneComponent>("SceneComponentRoot");
	SetRootComponent(SceneComponent);
}

IMPLEMENT_CLASS(ABFDesignCanvasActor, "/Script/Brackenfold")
{
	Class.Property("SceneComponent", &ThisClass::SceneComponent, CPF_Edit | CPF_EditConst | CPF_BlueprintVisible);
	Class.Property("PlaneXYScale", &ThisClass::PlaneXYScale, CPF_Edit | CPF_DisableEditOnInstance | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
	Class.Property("PlaneThickness", &ThisClass::PlaneThickness, CPF_Edit | CPF_DisableEditOnInstance | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
	Class.Property("CanvasData", &ThisClass::CanvasData, CPF_ExposeOnSpawn);
	Class.Property("DesignOptionData", &ThisClass::DesignOptionData, CPF_ExposeOnSpawn);
	Class.Property("SelectionPlane", &ThisClass::SelectionPlane);
	Class.Property("GridActor", &ThisClass::GridActor);
	Class.Property("PlacedActors", &ThisClass::PlacedActors, CPF_Protected);
}
