// UBFFSMMirrorState: runs the mirror tool: two clicks give the mirror line, the second mirrors;
// Escape backs out; the tool's end returns to the parent.
#pragma once

#include "Platform/Object/Pointers/WeakObjectPtr.h"
#include "Source/Brackenfold/FSMStates/BFFSMBaseWorkspaceState.h"

class UBFMirrorTool;

class UBFFSMMirrorState : public UBFFSMBaseWorkspaceState
{
	DECLARE_CLASS(UBFFSMMirrorState, UBFFSMBaseWorkspaceState)

public:
	void BeforeActive() override;
	void AfterInactive() override;
	void BindInputs() override;
	// Also leaves the tool's end.
	void UnbindInputs() override;

	void HandleClick();
	void HandleAbort();

	UBFMirrorTool* GetMirrorTool();

private:
	void HandleToolFinished();

	TWeakObjectPtr<UBFMirrorTool> BoundTool;
};
