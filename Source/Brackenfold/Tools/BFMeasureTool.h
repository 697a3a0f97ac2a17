// UBFMeasureTool: places length and angle measures that stay in the project.
#pragma once

#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Tools/BFBaseDragPlacementTool.h"

#include <vector>

class UBFInferencePoint;
class UBFPolyLineData;

class UBFMeasureTool : public UBFBaseDragPlacementTool
{
	DECLARE_CLASS(UBFMeasureTool, UBFBaseDragPlacementTool)

public:
	// Shows the tool as "Measure".
	void StartUsingTool(const FBFCursorContext& Context) override;
	EBFSelectionPlaneMode GetSelectionPlaneMode(bool bFocusIsLevel) const override
	{
		return bFocusIsLevel ? EBFSelectionPlaneMode::LevelBottom : EBFSelectionPlaneMode::Wysiwyg;
	}
	std::vector<EBFVisibilityLayerName> GetEditableLayers() const override { return {EBFVisibilityLayerName::Dimensions}; }

protected:
	TObjectPtr<UBFPolyLineData> CurrentLengthMeasureData;
	TObjectPtr<UBFPolyLineData> CurrentAngleMeasureData;
	TObjectPtr<UBFInferencePoint> CurrentInferencePoint;
};
