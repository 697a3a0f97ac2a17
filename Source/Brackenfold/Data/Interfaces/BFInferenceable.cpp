/*
 * Registers this interface's class for reflection, with no properties of its own.
 */
#include "Source/Brackenfold/Data/Interfaces/BFInferenceable.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(UBFInferenceable, "/Script/Brackenfold")
{
}
