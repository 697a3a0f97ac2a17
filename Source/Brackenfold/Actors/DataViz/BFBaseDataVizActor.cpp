#include "Source/Brackenfold/Actors/DataViz/BFBaseDataVizActor.h"

#include "Platform/Object/Reflection/Registration.h"

ABFBaseDataVizActor::ABFBaseDataVizActor()
{
	DynamicMeshComponent = CreateDefaultSubobject<UDynamicMeshComponent>("DynamicMeshComponent");
	SetRootComponent(DynamicMeshComponent);
}

IMPLEMENT_CLASS(ABFBaseDataVizActor, "/Script/Brackenfold")
{
	Class.Property("BaseStencilValue", &ThisClass::BaseStencilValue, CPF_Edit | CPF_BlueprintVisible);
	Class.Property("DynamicMeshComponent", &ThisClass::DynamicMeshComponent, CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
}
