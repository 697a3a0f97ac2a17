// UBFFSMDragState: the child state of a drag of the hovered selection: the move tool moves it from
// the press position with the mouse until a select button is released; Escape undoes the move.
#pragma once

#include "Source/Brackenfold/FSMStates/BFFSMToolState.h"

class UBFMoveTool;

class UBFFSMDragState : public UBFFSMToolState
{
	DECLARE_CLASS(UBFFSMDragState, UBFFSMToolState)

public:
	void BeforeActive() override;
	// Ends the move tool and leaves no binding of the state behind.
	void AfterInactive() override;

	void HandleFinish();
	void HandleCancel();
	void HandleToggleExtrude();
	void HandleToggleLengthInput();
	void HandleStartIfAwaiting();
	void HandleToggleAxisLock();
	void HandleToggleCopy();

	UBFMoveTool* GetMoveTool();
};
