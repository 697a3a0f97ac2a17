#include "Source/Brackenfold/Components/BFPolyLineArcRenderComponent.h"

#include "Platform/Object/Reflection/Registration.h"

UBFPolyLineArcRenderComponent::UBFPolyLineArcRenderComponent()
{
	PrimaryComponentTick.bCanEverTick = true;
	PrimaryComponentTick.bStartWithTickEnabled = true;
}

IMPLEMENT_CLASS(UBFPolyLineArcRenderComponent, "/Script/Brackenfold")
{
	Class.Property("Settings", &ThisClass::Settings);
	Class.Property("DefaultLineRenderAttributes", &ThisClass::DefaultLineRenderAttributes);
	Class.Property("PolyLineData", &ThisClass::PolyLineData, CPF_NativeAccessSpecifierPrivate);
}
