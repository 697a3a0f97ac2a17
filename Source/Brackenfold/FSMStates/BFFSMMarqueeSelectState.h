// UBFFSMMarqueeSelectState: the child state in which a marquee selects.
#pragma once

#include "Source/Brackenfold/FSMStates/BFFSMToolState.h"

class UBFFSMMarqueeSelectState : public UBFFSMToolState
{
	DECLARE_CLASS(UBFFSMMarqueeSelectState, UBFFSMToolState)
};
