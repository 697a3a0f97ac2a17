#include "Source/Brackenfold/Actors/BFCameraPawn.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Components/BFCameraControlComponent.h"

ABFCameraPawn::ABFCameraPawn()
{
	ControlComponent = CreateDefaultSubobject<UBFCameraControlComponent>("ControlComponent");
}

IMPLEMENT_CLASS(ABFCameraPawn, "/Script/Brackenfold")
{
	Class.Property("ControlComponent", &ThisClass::ControlComponent, CPF_BlueprintVisible | CPF_BlueprintReadOnly);
}
