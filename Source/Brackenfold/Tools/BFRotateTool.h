// UBFRotateTool: rotates the selection about an origin.
#pragma once

#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Tools/BFKeyPlanEffectingTool.h"
#include "Source/Brackenfold/Tools/BFTool.h"

class UBFInferencePoint;
class UBFPolyLineData;

class UBFRotateTool : public UBFTool, public IBFKeyPlanEffectingTool
{
	DECLARE_CLASS(UBFRotateTool, UBFTool)

public:
	// Shows the tool as "Scale" (the same text as the scale tool).
	void StartUsingTool(const FBFCursorContext& Context) override;
	EBFSelectionPlaneMode GetSelectionPlaneMode(bool bFocusIsLevel) const override
	{
		return bFocusIsLevel ? EBFSelectionPlaneMode::LevelBottom : EBFSelectionPlaneMode::Wysiwyg;
	}

	// 0 idle, 1 origin set, 2 paused for typed input, 3 transforming.
	int32 ToolState = 0;

protected:
	TObjectPtr<UBFPolyLineData> AngleMeasureData;
	TObjectPtr<UBFInferencePoint> InferencePoint;
};
