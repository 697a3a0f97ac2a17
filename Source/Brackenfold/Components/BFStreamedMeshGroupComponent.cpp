/*
 * Registers a class that adds no behaviour to its base.
 */
#include "Source/Brackenfold/Components/BFStreamedMeshGroupComponent.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(UBFStreamedMeshGroupComponent, "/Script/Brackenfold")
{
}
