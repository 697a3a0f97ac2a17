// UBFFSMMeasureToolState: the mode of the measure tool: the select button's press and release
// drive the measure's drag, Escape or the abort action back out of it, and the state returns to
// its parent when the tool finishes. The measures stay in the project.
#pragma once

#include "Source/Brackenfold/FSMStates/BFFSMBaseWorkspaceState.h"

class UBFFSMMeasureToolState : public UBFFSMBaseWorkspaceState
{
	DECLARE_CLASS(UBFFSMMeasureToolState, UBFFSMBaseWorkspaceState)

public:
	// Starts the measure tool; the workspace entry is not run again (the select state's, which
	// stays below, keeps asking before the window closes).
	void BeforeActive() override;
	void AfterInactive() override;
	void BindInputs() override;
	void UnbindInputs() override;

	// The tool's EndDrag on release, else its BeginDrag; no level is needed at the focus tip.
	void HandleReleaseOrPress(bool bRelease);
	void HandleBackOut();
};
