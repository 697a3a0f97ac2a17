// UBFFSMGuideToolState: the state that draws an annotation guide line under the focus tip with the
// guide tool. The guide is project data from its first click; the back-out ends it.
#pragma once

#include "Source/Brackenfold/FSMStates/BFFSMBaseWorkspaceState.h"
#include "Source/Brackenfold/FSMStates/CreationTools/PolylineTool/BFDrawingStateVisit.h"
#include "Source/Brackenfold/FSMStates/CreationTools/PolylineTool/BFDrawingToolBinder.h"

struct FBFCursorContext;
class UBFGuideTool;

class UBFFSMGuideToolState : public UBFFSMBaseWorkspaceState
{
	DECLARE_CLASS(UBFFSMGuideToolState, UBFFSMBaseWorkspaceState)

public:
	UBFFSMGuideToolState();

	void BeforeActive() override;
	void AfterInactive() override;
	void BindInputs() override;
	void UnbindInputs() override;

	// The undo step and a new guide polyline in the focus tip's polyline container.
	void HandleRequestNewDrawable(FBFCursorContext Context);

	UBFGuideTool* GetGuideTool();

private:
	void HandleToolFinished();

	FBFDrawingToolBinder Binder;
	FBFDrawingStateVisit Visit;
};
