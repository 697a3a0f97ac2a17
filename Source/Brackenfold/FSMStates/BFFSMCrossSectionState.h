// UBFFSMCrossSectionState: the cross-section tool state, with its base's defaults.
#pragma once

#include "Source/Brackenfold/FSMStates/BFFSMBaseWorkspaceState.h"

class UBFFSMCrossSectionState : public UBFFSMBaseWorkspaceState
{
	DECLARE_CLASS(UBFFSMCrossSectionState, UBFFSMBaseWorkspaceState)
};
