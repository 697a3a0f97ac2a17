/*
 * Registers the wall partition state's class, without reflected properties or functions.
 */
#include "Source/Brackenfold/FSMStates/UBFFSMWallPartitionState.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(UUBFFSMWallPartitionState, "/Script/Brackenfold")
{
}
