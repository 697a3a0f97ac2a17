// UBFPolyLineDrawTool: draws deck, frame and wall polylines. Its plane rule comes with its behaviour; until then it
// works on the cursor's plane.
#pragma once

#include "Source/Brackenfold/Tools/BFBaseDrawingTool.h"

#include <vector>

class UBFPolyLineDrawTool : public UBFBaseDrawingTool
{
	DECLARE_CLASS(UBFPolyLineDrawTool, UBFBaseDrawingTool)

public:
	std::vector<EBFVisibilityLayerName> GetEditableLayers() const override { return RelevantVisibilityLayers; }

	// The drawing state's own layer answer.
	std::vector<EBFVisibilityLayerName> RelevantVisibilityLayers;
};
