/*
 * Registers the widget's owner link so that Blueprint graphs can read it but not assign it.
 */
#include "Source/Brackenfold/FSMStates/FSMOwnedWidget.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/FSMStates/FSM.h"

IMPLEMENT_CLASS(UFSMOwnedWidget, "/Script/Brackenfold")
{
	Class.Property("FSMOwner", &ThisClass::FSMOwner, CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
}
