// UBFFSMSplitToolState: the mode of the split tool: a click (on release) cuts a polyline, typed
// lengths place the cut, Escape returns to the parent.
#pragma once

#include "Source/Brackenfold/FSMStates/BFFSMBaseWorkspaceState.h"

class UBFFSMSplitToolState : public UBFFSMBaseWorkspaceState
{
	DECLARE_CLASS(UBFFSMSplitToolState, UBFFSMBaseWorkspaceState)

public:
	void BeforeActive() override;
	void AfterInactive() override;
	void BindInputs() override;
	void UnbindInputs() override;
};
