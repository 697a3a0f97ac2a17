// UBFFSMRadialMenuState: the radial menu's state.
#pragma once

#include "Source/Brackenfold/FSMStates/BFFSMBaseWorkspaceState.h"

class UBFFSMRadialMenuState : public UBFFSMBaseWorkspaceState
{
	DECLARE_CLASS(UBFFSMRadialMenuState, UBFFSMBaseWorkspaceState)
};
