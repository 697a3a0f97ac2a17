/*
 * Registers the hook base class with the reflection system, without properties.
 */
#include "Source/Brackenfold/Data/Interfaces/BFBaseDataHook.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(UBFBaseDataHook, "/Script/Brackenfold")
{
}
