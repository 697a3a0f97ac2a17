// UBFPolyLineDrawTool: draws deck, frame and wall polylines into a level's key plan. A click on the
// polyline's own first node closes it and ends the tool; its work plane follows the polyline (the
// level's top for deck and frame lines, its bottom for walls).
#pragma once

#include "Source/Brackenfold/Tools/BFBaseDrawingTool.h"

#include <vector>

class UBFPolyLineDrawTool : public UBFBaseDrawingTool
{
	DECLARE_CLASS(UBFPolyLineDrawTool, UBFBaseDrawingTool)

public:
	EBFSelectionPlaneMode GetSelectionPlaneMode(bool bFocusIsLevel) const override;
	std::vector<EBFVisibilityLayerName> GetEditableLayers() const override { return RelevantVisibilityLayers; }
	void StartDrawingAt(const FVector2D& Point) override { AddStartNodes(Point); }
	// A click on the first node closes the polyline once three nodes stand without the preview;
	// with fewer it commits nothing. A start whose preview has not left it backs out.
	void SetEndPoint() override;

	// The drawing state's own layer answer.
	std::vector<EBFVisibilityLayerName> RelevantVisibilityLayers;
};
