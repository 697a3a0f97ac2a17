// UBFFSMInitState: the machine's start-up state: unless a shared document's project was adopted
// already, it applies the default camera views and starts a fresh local project; then it changes
// to the application's main state (the first state alias). Mouse tracing starts once it is left.
#pragma once

#include "Source/Brackenfold/FSMStates/BaseUIFSMState.h"

class UBFFSMInitState : public UBaseUIFSMState
{
	DECLARE_CLASS(UBFFSMInitState, UBaseUIFSMState)

public:
	void StateReady() override;
	void AfterInactive() override;
};
