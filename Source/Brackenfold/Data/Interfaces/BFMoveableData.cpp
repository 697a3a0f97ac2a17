/*
 * Registers the moveable data interface with the reflection system, without properties.
 */
#include "Source/Brackenfold/Data/Interfaces/BFMoveableData.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(UBFMoveableData, "/Script/Brackenfold")
{
}
