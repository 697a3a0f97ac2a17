// UBFFSMMarqueeSelectState: the child state of a drag selection: the marquee tool selects while the
// mouse moves, until a select button is released. Shift makes it additive while held; holding
// "ZoomSelected" at the release zooms to the rectangle instead.
#pragma once

#include "Source/Brackenfold/FSMStates/BFFSMToolState.h"

class UBFMarqueeSelectTool;

class UBFFSMMarqueeSelectState : public UBFFSMToolState
{
	DECLARE_CLASS(UBFFSMMarqueeSelectState, UBFFSMToolState)

public:
	void BeforeActive() override;
	// Ends the marquee tool (a zoom marquee zooms now) and leaves no binding of the state behind.
	void AfterInactive() override;

	void HandleShiftPressed();
	void HandleShiftReleased();
	void HandleZoomPressed();
	void HandleZoomReleased();

	UBFMarqueeSelectTool* GetMarqueeTool();
};
