// UBFFSMScaleState: the scale tool's state.
#pragma once

#include "Source/Brackenfold/FSMStates/BFFSMBaseWorkspaceState.h"

class UBFFSMScaleState : public UBFFSMBaseWorkspaceState
{
	DECLARE_CLASS(UBFFSMScaleState, UBFFSMBaseWorkspaceState)
};
