/*
 * Ends a child state's use of the tools manager and the input component; each is checked for null
 * by itself, so a missing one does not keep the other from being cleared.
 */
#include "Source/Brackenfold/FSMStates/BFFSMToolStateEnd.h"

#include "Platform/Framework/Components/InputComponent.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/FSMStates/BaseUIFSMState.h"

namespace BFFSMToolStateEnd
{
void EndToolAndBindings(UBaseUIFSMState& State)
{
	if (UBFToolsManagerComponent* Tools = State.GetToolsManager())
	{
		Tools->EndActiveTool();
	}
	if (UInputComponent* Input = State.GetInputComponent())
	{
		Input->ClearActionBindings();
		Input->AxisBindings.clear();
	}
}
}
