// UBFFSMMeasureToolState: the measure tool's state.
#pragma once

#include "Source/Brackenfold/FSMStates/BFFSMBaseWorkspaceState.h"

class UBFFSMMeasureToolState : public UBFFSMBaseWorkspaceState
{
	DECLARE_CLASS(UBFFSMMeasureToolState, UBFFSMBaseWorkspaceState)
};
