#include "Source/Brackenfold/FSMStates/FSM.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(UFSM, "/Script/Brackenfold")
{
}
