// UBFMarqueeSelectTool: selects what a dragged rectangle covers; it traces on a plane at height 0.
#pragma once

#include "Source/Brackenfold/Tools/BFTool.h"

class UBFMarqueeSelectTool : public UBFTool
{
	DECLARE_CLASS(UBFMarqueeSelectTool, UBFTool)

public:
	// Shows the tool as "Marquee".
	void StartUsingTool(const FBFCursorContext& Context) override;
	EBFSelectionPlaneMode GetSelectionPlaneMode(bool bFocusIsLevel) const override
	{
		(void)bFocusIsLevel;
		return EBFSelectionPlaneMode::Custom;
	}
};
