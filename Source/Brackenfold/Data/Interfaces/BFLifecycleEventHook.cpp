/*
 * Registers the lifecycle hook's class with the reflection system, without properties.
 */
#include "Source/Brackenfold/Data/Interfaces/BFLifecycleEventHook.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(UBFLifecycleEventHook, "/Script/Brackenfold")
{
}
