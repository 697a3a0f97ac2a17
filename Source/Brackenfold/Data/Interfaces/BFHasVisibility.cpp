/*
 * Registers the visibility interface's class with the reflection system, without properties.
 */
#include "Source/Brackenfold/Data/Interfaces/BFHasVisibility.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(UBFHasVisibility, "/Script/Brackenfold")
{
}
