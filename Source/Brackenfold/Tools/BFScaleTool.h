// UBFScaleTool: scales the selection about an origin.
#pragma once

#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Tools/BFKeyPlanEffectingTool.h"
#include "Source/Brackenfold/Tools/BFTool.h"

class UBFInferencePoint;
class UBFPolyLineData;

class UBFScaleTool : public UBFTool, public IBFKeyPlanEffectingTool
{
	DECLARE_CLASS(UBFScaleTool, UBFTool)

public:
	// Shows the tool as "Scale".
	void StartUsingTool(const FBFCursorContext& Context) override;
	EBFSelectionPlaneMode GetSelectionPlaneMode(bool bFocusIsLevel) const override
	{
		return bFocusIsLevel ? EBFSelectionPlaneMode::LevelBottom : EBFSelectionPlaneMode::Wysiwyg;
	}

	// 0 idle, 1 origin set, 2 paused for typed input, 3 transforming.
	int32 ToolState = 0;

protected:
	TObjectPtr<UBFPolyLineData> LengthMeasureData;
	TObjectPtr<UBFInferencePoint> InferencePoint;
};
