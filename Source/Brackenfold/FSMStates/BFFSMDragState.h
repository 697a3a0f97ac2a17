// UBFFSMDragState: the child state of a drag started by the select tool.
#pragma once

#include "Source/Brackenfold/FSMStates/BFFSMToolState.h"

class UBFFSMDragState : public UBFFSMToolState
{
	DECLARE_CLASS(UBFFSMDragState, UBFFSMToolState)
};
