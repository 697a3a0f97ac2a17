// UBFFSMScaleState: runs the scale tool as the rotate state runs the rotate tool; its clicks count
// on release.
#pragma once

#include "Platform/Object/Pointers/WeakObjectPtr.h"
#include "Source/Brackenfold/FSMStates/BFFSMBaseWorkspaceState.h"

class UBFScaleTool;

class UBFFSMScaleState : public UBFFSMBaseWorkspaceState
{
	DECLARE_CLASS(UBFFSMScaleState, UBFFSMBaseWorkspaceState)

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

	TWeakObjectPtr<UBFScaleTool> BoundTool;
};
