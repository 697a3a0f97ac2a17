// UBFFSMToolState: the abstract base of the tool child states that follow a mouse drag.
#pragma once

#include "Source/Brackenfold/FSMStates/BaseUIFSMState.h"

class UBFFSMToolState : public UBaseUIFSMState
{
	DECLARE_CLASS(UBFFSMToolState, UBaseUIFSMState)
};
