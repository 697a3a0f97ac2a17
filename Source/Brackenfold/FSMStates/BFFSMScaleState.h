// UBFFSMScaleState: runs the scale tool as the rotate state runs the rotate tool; its clicks count
// on release.
#pragma once

#include "Source/Brackenfold/FSMStates/BFFSMPivotTransformState.h"

class UBFFSMScaleState : public UBFFSMPivotTransformState
{
	DECLARE_CLASS(UBFFSMScaleState, UBFFSMBaseWorkspaceState)

protected:
	UClass* GetToolClass() const override;
	EInputEvent GetClickEvent() const override { return IE_Released; }
	void SetOrigin(UBFPivotTransformTool& Tool, const FBFCursorContext& Context) override;
};
