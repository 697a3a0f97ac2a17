// UBFFSMPivotTransformState: what the rotate and scale states share: the tool they start (kept when
// coming back from a camera child), the clicks that set the origin, the reference and the result,
// the abort that resumes typed input or backs out, the bindings, and the return when the tool ends.
// It is no reflected class of its own: each state registers as a UBFFSMBaseWorkspaceState.
#pragma once

#include "Platform/Framework/Input/InputCoreTypes.h"
#include "Platform/Object/Pointers/WeakObjectPtr.h"
#include "Source/Brackenfold/FSMStates/BFFSMBaseWorkspaceState.h"
#include "Source/Brackenfold/Utils/Cursor/BFCursorContext.h"

class UBFPivotTransformTool;

class UBFFSMPivotTransformState : public UBFFSMBaseWorkspaceState
{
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

protected:
	// A class of UBFPivotTransformTool's.
	virtual UClass* GetToolClass() const { return nullptr; }
	// The button event a click counts on.
	virtual EInputEvent GetClickEvent() const { return IE_Pressed; }
	// The tool starts its gesture at the click.
	virtual void SetOrigin(UBFPivotTransformTool& Tool, const FBFCursorContext& Context) { (void)Tool, (void)Context; }
	UBFPivotTransformTool* GetTool();

private:
	void HandleToolFinished();

	TWeakObjectPtr<UBFPivotTransformTool> BoundTool;
};
