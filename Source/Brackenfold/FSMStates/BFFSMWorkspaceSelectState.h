// UBFFSMWorkspaceSelectState: the root workspace state. Entering it replaces the page when a
// different one is shown.
#pragma once

#include "Source/Brackenfold/FSMStates/BFFSMBaseWorkspaceState.h"

class UBFFSMWorkspaceSelectState : public UBFFSMBaseWorkspaceState
{
	DECLARE_CLASS(UBFFSMWorkspaceSelectState, UBFFSMBaseWorkspaceState)

public:
	UBFFSMWorkspaceSelectState();
};
