// UBFFSMJoinToolState: joins the selection in one step: the entry starts the join tool, which
// joins at once, and the machine is back in the parent on its next update.
#pragma once

#include "Source/Brackenfold/FSMStates/BFFSMBaseWorkspaceState.h"

class UBFFSMJoinToolState : public UBFFSMBaseWorkspaceState
{
	DECLARE_CLASS(UBFFSMJoinToolState, UBFFSMBaseWorkspaceState)

public:
	void BeforeActive() override;
	void AfterInactive() override;
	void BindInputs() override;
	void UnbindInputs() override;
};
