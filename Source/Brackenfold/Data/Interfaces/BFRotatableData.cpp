/*
 * Registers the rotatable data interface with the reflection system, without properties.
 */
#include "Source/Brackenfold/Data/Interfaces/BFRotatableData.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(UBFRotatableData, "/Script/Brackenfold")
{
}
