// UBFFSMBaseWorkspaceState: the abstract base of the workspace and tool states.
#pragma once

#include "Source/Brackenfold/FSMStates/BaseUIFSMState.h"

class UBFFSMBaseWorkspaceState : public UBaseUIFSMState
{
	DECLARE_CLASS(UBFFSMBaseWorkspaceState, UBaseUIFSMState)
};
