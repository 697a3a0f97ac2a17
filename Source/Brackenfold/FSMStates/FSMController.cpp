/*
 * Makes the actor's state-machine component as a default subobject in the constructor and
 * registers it for reflection.
 */
#include "Source/Brackenfold/FSMStates/FSMController.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Components/QXFSMComponent.h"

AFSMController::AFSMController()
{
	FSMComponent = CreateDefaultSubobject<UQXFSMComponent>("FSMComponent");
}

IMPLEMENT_CLASS(AFSMController, "/Script/Brackenfold")
{
	Class.Property("FSMComponent", &ThisClass::FSMComponent);
}
