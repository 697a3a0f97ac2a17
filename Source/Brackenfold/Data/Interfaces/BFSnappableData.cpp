/*
 * Registers the snapping interface's class with reflection and adds no properties to it.
 */
#include "Source/Brackenfold/Data/Interfaces/BFSnappableData.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(UBFSnappableData, "/Script/Brackenfold")
{
}
