// UBFSpineDrawingTool: draws a spine and the outline of given half width around it: spine buildings and corridors.
#pragma once

#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Tools/BFBaseDrawingTool.h"

#include <vector>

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

	// Set by the spine and corridor states from the tuneables before each drawable.
	float HalfWidth = 1000.0f;
	std::vector<EBFVisibilityLayerName> RelevantVisibilityLayers;

protected:
	std::vector<TObjectPtr<UBFNodeData>> SpineNodes;
};
