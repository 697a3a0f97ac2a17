// UBFFSMPointEditState: the point edit tool's state.
#pragma once

#include "Source/Brackenfold/FSMStates/BFFSMBaseWorkspaceState.h"

class UBFFSMPointEditState : public UBFFSMBaseWorkspaceState
{
	DECLARE_CLASS(UBFFSMPointEditState, UBFFSMBaseWorkspaceState)
};
