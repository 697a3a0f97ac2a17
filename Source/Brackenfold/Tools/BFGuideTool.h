// UBFGuideTool: draws annotation guide lines; it adds only its layer and work plane to the base.
#pragma once

#include "Source/Brackenfold/Tools/BFBaseDrawingTool.h"

#include <vector>

class UBFGuideTool : public UBFBaseDrawingTool
{
	DECLARE_CLASS(UBFGuideTool, UBFBaseDrawingTool)

public:
	EBFSelectionPlaneMode GetSelectionPlaneMode(bool bFocusIsLevel) const override
	{
		return bFocusIsLevel ? EBFSelectionPlaneMode::LevelBottom : EBFSelectionPlaneMode::Wysiwyg;
	}
	std::vector<EBFVisibilityLayerName> GetEditableLayers() const override { return {EBFVisibilityLayerName::Guides}; }
	void StartDrawingAt(const FVector2D& Point) override { AddStartNodes(Point); }
};
