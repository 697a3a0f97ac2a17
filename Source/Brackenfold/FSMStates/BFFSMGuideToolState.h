// UBFFSMGuideToolState: the state that draws an annotation guide line under the focus tip with the
// guide tool. The guide is project data from its first click; the back-out ends it.
#pragma once

#include "Platform/Object/Pointers/WeakObjectPtr.h"
#include "Source/Brackenfold/FSMStates/BFFSMBaseWorkspaceState.h"
#include "Source/Brackenfold/FSMStates/CreationTools/PolylineTool/BFDrawingStateVisit.h"

struct FBFCursorContext;
class UBFGuideTool;

class UBFFSMGuideToolState : public UBFFSMBaseWorkspaceState
{
	DECLARE_CLASS(UBFFSMGuideToolState, UBFFSMBaseWorkspaceState)

public:
	void BeforeActive() override;
	void AfterInactive() override;
	void BindInputs() override;
	void UnbindInputs() override;

	void HandleClick();
	void HandleAbortAction();
	void HandleToggleConstraintMode();
	void HandleFinishSetConstraints();
	void HandleToggleAxisLock();
	// The undo step and a new guide polyline in the focus tip's polyline container.
	void HandleRequestNewDrawable(FBFCursorContext Context);

	UBFGuideTool* GetGuideTool();

private:
	void HandleToolFinished();

	TWeakObjectPtr<UBFGuideTool> BoundTool;
	FBFDrawingStateVisit Visit;
};
