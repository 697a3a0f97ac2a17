// UBFFSMMoveState: runs the move tool: a click sets the origin, the next keeps the move; Escape backs
// out (or, during typed input, resumes the move); the keys toggle the length input, the axis lock,
// extrusion and copies. Entered without a selection it returns at once.
#pragma once

#include "Source/Brackenfold/FSMStates/BFFSMBaseWorkspaceState.h"

class UBFMoveTool;

class UBFFSMMoveState : public UBFFSMBaseWorkspaceState
{
	DECLARE_CLASS(UBFFSMMoveState, UBFFSMBaseWorkspaceState)

public:
	void BeforeActive() override;
	void StateReady() override;
	void AfterInactive() override;
	void BindInputs() override;
	// Only while no move is under way.
	void EnterPanCameraState() override;

	void HandleClick();
	void HandleAbort();
	void HandleToggleExtrude();
	void HandleToggleLengthInput();
	void HandleStartIfAwaiting();
	void HandleToggleAxisLock();
	void HandleToggleCopy();

	UBFMoveTool* GetMoveTool();
};
