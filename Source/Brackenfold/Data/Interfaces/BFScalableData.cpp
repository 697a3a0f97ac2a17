/*
 * Registers the scaling interface's class with reflection and adds no properties to it.
 */
#include "Source/Brackenfold/Data/Interfaces/BFScalableData.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(UBFScalableData, "/Script/Brackenfold")
{
}
