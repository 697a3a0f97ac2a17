/*
 * Registers this interface's class under the Brackenfold script package, without properties.
 */
#include "Source/Brackenfold/Data/Interfaces/BFHasDeleteableData.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(UBFHasDeleteableData, "/Script/Brackenfold")
{
}
