// UBFSplitTool: splits a polyline at a point.
#pragma once

#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Tools/BFMeasureInput.h"
#include "Source/Brackenfold/Tools/BFTool.h"

class UBFPolyLineData;

class UBFSplitTool : public UBFTool
{
	DECLARE_CLASS(UBFSplitTool, UBFTool)

public:
	// Shows the tool as "Split".
	void StartUsingTool(const FBFCursorContext& Context) override;
	// Typed beside the two length widgets.
	FBFMeasureInput PrevLengthInput{false, 10000.0f};
	FBFMeasureInput NextLengthInput{false, 10000.0f};

protected:
	TObjectPtr<UBFPolyLineData> PrevLengthMeasureData;
	TObjectPtr<UBFPolyLineData> NextLengthMeasureData;
};
