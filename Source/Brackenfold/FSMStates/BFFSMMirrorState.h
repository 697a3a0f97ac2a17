// UBFFSMMirrorState: the mirror tool's state.
#pragma once

#include "Source/Brackenfold/FSMStates/BFFSMBaseWorkspaceState.h"

class UBFFSMMirrorState : public UBFFSMBaseWorkspaceState
{
	DECLARE_CLASS(UBFFSMMirrorState, UBFFSMBaseWorkspaceState)
};
