// UBFFSMRotateState: runs the rotate tool: clicks set the origin, the reference and the result;
// Escape backs out, or resumes during typed input; the tool's end returns to the parent.
#pragma once

#include "Platform/Object/Pointers/WeakObjectPtr.h"
#include "Source/Brackenfold/FSMStates/BFFSMBaseWorkspaceState.h"

class UBFRotateTool;

class UBFFSMRotateState : public UBFFSMBaseWorkspaceState
{
	DECLARE_CLASS(UBFFSMRotateState, UBFFSMBaseWorkspaceState)

public:
	void BeforeActive() override;
	void AfterInactive() override;
	void BindInputs() override;
	// Also leaves the tool's end.
	void UnbindInputs() override;

	void HandleClick();
	void HandleAbort();
	void HandleToggleInput();
	void HandleResume();

private:
	void HandleToolFinished();

	TWeakObjectPtr<UBFRotateTool> BoundTool;
};
