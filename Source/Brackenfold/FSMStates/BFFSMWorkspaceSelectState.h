// UBFFSMWorkspaceSelectState: the root workspace state, the parent of every tool state. Entering it
// replaces the page when a different one is shown; it binds the workspace's inputs while current.
#pragma once

#include "Source/Brackenfold/FSMStates/BFFSMBaseWorkspaceState.h"

class UBFFSMWorkspaceSelectState : public UBFFSMBaseWorkspaceState
{
	DECLARE_CLASS(UBFFSMWorkspaceSelectState, UBFFSMBaseWorkspaceState)

public:
	UBFFSMWorkspaceSelectState();

	void BeforeActive() override;
	void AfterInactive() override;
};
