// UBFSpineDrawingTool: draws a spine and, around it, an outline of the given half width: what the
// user sees while drawing and what the spine building and corridor states turn into data. Each
// segment keeps a side mode: centred (0), all of the width on its right (1) or on its left (2).
#pragma once

#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Tools/BFBaseDrawingTool.h"

#include <memory>
#include <vector>

class FBFDrawable;
class UBFNodeData;

class UBFSpineDrawingTool : public UBFBaseDrawingTool
{
	DECLARE_CLASS(UBFSpineDrawingTool, UBFBaseDrawingTool)

public:
	EBFSelectionPlaneMode GetSelectionPlaneMode(bool bFocusIsLevel) const override
	{
		return bFocusIsLevel ? EBFSelectionPlaneMode::LevelBottom : EBFSelectionPlaneMode::Wysiwyg;
	}
	std::vector<EBFVisibilityLayerName> GetEditableLayers() const override { return RelevantVisibilityLayers; }
	void StartDrawingAt(const FVector2D& Point) override { AddStartNodes(Point); }
	// Refuses a point that would fold the outline over itself at the last corner.
	bool CanPlacePoint(const FVector2D& Point) const override;

	// Starts a new spine and hands out the drawable that grows it; the preview line is the outline.
	std::shared_ptr<FBFDrawable> MakeDrawable();
	// The outline after a rebuild (the last one without a drawable).
	std::vector<FVector2D> GetOutline();
	// The closed outline of SpineNodes: the left offsets start to end, then the right ones back.
	void RebuildOutline();
	// Moves the last segment (and the segments that follow) to the next side mode.
	void CycleSideMode();

	float HalfWidth = 1000.0f;
	std::vector<EBFVisibilityLayerName> RelevantVisibilityLayers;
	std::vector<TObjectPtr<UBFNodeData>> SpineNodes;
	std::vector<uint8> SegmentSideModes;
	std::vector<FVector2D> OutlinePoints;
	uint8 CurrentSideMode = 0;

private:
	// The widths on the segment's left (+90°) and right (−90°) sides.
	void GetSideWidths(size_t Segment, double& OutLeft, double& OutRight) const;
};
