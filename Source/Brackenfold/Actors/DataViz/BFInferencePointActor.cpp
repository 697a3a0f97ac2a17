#include "Source/Brackenfold/Actors/DataViz/BFInferencePointActor.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFInferencePoint.h"

ABFInferencePointActor::ABFInferencePointActor()
{
	PrimaryActorTick.bCanEverTick = true;
	PrimaryActorTick.bStartWithTickEnabled = true;
	RootSceneComponent = CreateDefaultSubobject<USceneComponent>("InferencePointRoot");
	SetRootComponent(RootSceneComponent);
}

IMPLEMENT_CLASS(ABFInferencePointActor, "/Script/Brackenfold")
{
	Class.Property("RootSceneComponent", &ThisClass::RootSceneComponent, CPF_Edit | CPF_EditConst | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
	Class.Property("InferencePoint", &ThisClass::InferencePoint, CPF_Edit | CPF_EditConst | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
	Class.Property("bForeground", &ThisClass::bForeground, CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
}
