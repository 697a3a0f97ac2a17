// UBFFSMMoveState: the move tool's state.
#pragma once

#include "Source/Brackenfold/FSMStates/BFFSMBaseWorkspaceState.h"

class UBFFSMMoveState : public UBFFSMBaseWorkspaceState
{
	DECLARE_CLASS(UBFFSMMoveState, UBFFSMBaseWorkspaceState)
};
