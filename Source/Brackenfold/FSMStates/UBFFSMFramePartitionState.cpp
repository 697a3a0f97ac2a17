/*
 * Registers the frame partition state's class, without reflected properties or functions.
 */
#include "Source/Brackenfold/FSMStates/UBFFSMFramePartitionState.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(UUBFFSMFramePartitionState, "/Script/Brackenfold")
{
}
