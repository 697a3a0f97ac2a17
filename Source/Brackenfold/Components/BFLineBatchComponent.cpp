#include "Source/Brackenfold/Components/BFLineBatchComponent.h"

#include "Platform/Object/Reflection/Registration.h"

UBFLineBatchComponent::UBFLineBatchComponent() { PrimaryComponentTick.bCanEverTick = false; }

IMPLEMENT_CLASS(UBFLineBatchComponent, "/Script/Brackenfold")
{
}
