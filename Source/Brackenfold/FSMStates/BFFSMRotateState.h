// UBFFSMRotateState: the rotate tool's state.
#pragma once

#include "Source/Brackenfold/FSMStates/BFFSMBaseWorkspaceState.h"

class UBFFSMRotateState : public UBFFSMBaseWorkspaceState
{
	DECLARE_CLASS(UBFFSMRotateState, UBFFSMBaseWorkspaceState)
};
