// UBFFSMPointEditState: the mode of the point edit tool: a click (on press) inserts or removes a
// node, typed lengths place an insertion, Escape returns to the parent.
#pragma once

#include "Source/Brackenfold/FSMStates/BFFSMBaseWorkspaceState.h"

class UBFFSMPointEditState : public UBFFSMBaseWorkspaceState
{
	DECLARE_CLASS(UBFFSMPointEditState, UBFFSMBaseWorkspaceState)

public:
	void BeforeActive() override;
	void AfterInactive() override;
	void BindInputs() override;
	void UnbindInputs() override;
};
