// UBFFSMRotateState: runs the rotate tool: clicks set the origin, the reference and the result;
// Escape backs out, or resumes during typed input; the tool's end returns to the parent.
#pragma once

#include "Source/Brackenfold/FSMStates/BFFSMPivotTransformState.h"

class UBFFSMRotateState : public UBFFSMPivotTransformState
{
	DECLARE_CLASS(UBFFSMRotateState, UBFFSMBaseWorkspaceState)

protected:
	UClass* GetToolClass() const override;
	void SetOrigin(UBFPivotTransformTool& Tool, const FBFCursorContext& Context) override;
};
