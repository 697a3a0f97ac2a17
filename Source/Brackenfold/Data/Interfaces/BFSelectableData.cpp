/*
 * Registers the selection interface's class with reflection and adds no properties to it.
 */
#include "Source/Brackenfold/Data/Interfaces/BFSelectableData.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(UBFSelectableData, "/Script/Brackenfold")
{
}
