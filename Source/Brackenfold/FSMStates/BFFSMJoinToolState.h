// UBFFSMJoinToolState: the join tool's state.
#pragma once

#include "Source/Brackenfold/FSMStates/BFFSMBaseWorkspaceState.h"

class UBFFSMJoinToolState : public UBFFSMBaseWorkspaceState
{
	DECLARE_CLASS(UBFFSMJoinToolState, UBFFSMBaseWorkspaceState)
};
