// UBFFSMGuideToolState: the guide drawing state.
#pragma once

#include "Source/Brackenfold/FSMStates/BFFSMBaseWorkspaceState.h"

class UBFFSMGuideToolState : public UBFFSMBaseWorkspaceState
{
	DECLARE_CLASS(UBFFSMGuideToolState, UBFFSMBaseWorkspaceState)
};
