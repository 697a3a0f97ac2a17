#include "Source/Brackenfold/Components/BFEndPointComponent.h"

#include "Platform/Object/Reflection/Registration.h"

UBFEndPointComponent::UBFEndPointComponent()
{
	PrimaryComponentTick.bCanEverTick = true;
	PrimaryComponentTick.bStartWithTickEnabled = true;
}

IMPLEMENT_CLASS(UBFEndPointComponent, "/Script/Brackenfold")
{
	Class.Property("Settings", &ThisClass::Settings);
	Class.Property("PolyLineData", &ThisClass::PolyLineData, CPF_NativeAccessSpecifierPrivate);
}
