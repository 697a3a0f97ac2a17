// UBFMarqueeSelectTool: selects what a rectangle dragged on the screen covers, live, on every mouse
// move, while the focus tip is a level: the covered elements replace the selection, join it or
// leave it, by the mode. Dragging to the left selects what the rectangle touches, to the right
// what it holds. In zoom mode it selects nothing and zooms the camera to the rectangle at its end.
// It traces on the horizontal plane at height 0.
#pragma once

#include "Platform/Core/Math/IntRect.h"
#include "Source/Brackenfold/Tools/BFTool.h"
#include "Source/Brackenfold/Tools/Utils/BFMarqueeCoverage.h"

#include <vector>

class UBFLevelData;

class UBFMarqueeSelectTool : public UBFTool
{
	DECLARE_CLASS(UBFMarqueeSelectTool, UBFTool)

public:
	// Shows the tool as "Marquee"; the press position is where the rectangle starts.
	void StartUsingTool(const FBFCursorContext& Context) override;
	// The rectangle leaves the viewport; a zoom marquee zooms and clears the selection.
	void EndUsingTool() override;
	void HandleMouseMoveTrace(FBFCursorContext& Context, const FBFAppSnapState& SnapState) override;
	EBFSelectionPlaneMode GetSelectionPlaneMode(bool bFocusIsLevel) const override
	{
		(void)bFocusIsLevel;
		return EBFSelectionPlaneMode::Custom;
	}

	// The mode (0 exclusive, 1 additive, 2 toggle) applies at once to the last trace.
	void SetSelectionMode(uint8 Mode);

	FBFCursorContext StartCursorContext;
	FBFCursorContext CurrentCursorContext;
	FBFAppSnapState CurrentSnapState;
	int32 SelectionMode = 0;
	FIntRect MarqueeRect;
	bool bIsZoomMarquee = false;
	// An exclusive marquee keeps what it covered from move to move and changes the selection by the
	// difference; off, every move computes the keys anew and replaces the selection with them.
	bool bKeepCoverage = true;

private:
	// The volume of the rectangle in the level's space and the level's cache query; false when the
	// focus has no spatial root.
	bool PrepareVolume(UBFLevelData* Level, FConvexVolume& OutVolume, FBFSpatialCacheQuery& OutQuery) const;
	// The level's elements that the rectangle covers (touches when partial), as selection keys
	// grafted onto the focus chain.
	std::vector<FBFSelectionKey> CollectCoveredKeys(UBFLevelData* Level, bool bPartial) const;
	// The exclusive selection through the kept coverage.
	void SelectCoveredExclusively(UBFLevelData* Level, bool bPartial);
	void ApplySelection(std::vector<FBFSelectionKey> Keys);

	FBFMarqueeCoverage Coverage;
};
