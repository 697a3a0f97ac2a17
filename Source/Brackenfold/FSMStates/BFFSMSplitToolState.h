// UBFFSMSplitToolState: the split tool's state.
#pragma once

#include "Source/Brackenfold/FSMStates/BFFSMBaseWorkspaceState.h"

class UBFFSMSplitToolState : public UBFFSMBaseWorkspaceState
{
	DECLARE_CLASS(UBFFSMSplitToolState, UBFFSMBaseWorkspaceState)
};
