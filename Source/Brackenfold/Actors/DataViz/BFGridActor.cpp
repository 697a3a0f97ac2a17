#include "Source/Brackenfold/Actors/DataViz/BFGridActor.h"

#include "Platform/Object/Reflection/Registration.h"

ABFGridActor::ABFGridActor()
{
	PrimaryActorTick.bCanEverTick = true;
	PrimaryActorTick.bStartWithTickEnabled = true;
	RootSceneComponent = CreateDefaultSubobject<USceneComponent>("RootSceneComponent");
	SetRootComponent(RootSceneComponent);
}

IMPLEMENT_CLASS(ABFGridActor, "/Script/Brackenfold")
{
	Class.Property("RootSceneComponent", &ThisClass::RootSceneComponent, CPF_Edit | CPF_EditConst | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
}
