// UBFFSMInitState: the machine's start-up state: it applies the default camera views, starts a
// fresh local project and changes to the application's main state (the first state alias). Mouse
// tracing starts once it is left.
#pragma once

#include "Source/Brackenfold/FSMStates/BaseUIFSMState.h"

class UBFFSMInitState : public UBaseUIFSMState
{
	DECLARE_CLASS(UBFFSMInitState, UBaseUIFSMState)

public:
	void StateReady() override;
	void AfterInactive() override;
};
