// UBFPointEditTool: inserts, moves and removes polyline nodes.
#pragma once

#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Tools/BFMeasureInput.h"
#include "Source/Brackenfold/Tools/BFTool.h"

class UBFPolyLineData;

class UBFPointEditTool : public UBFTool
{
	DECLARE_CLASS(UBFPointEditTool, UBFTool)

public:
	// Shows the tool as "PointEdit".
	void StartUsingTool(const FBFCursorContext& Context) override;
	// Typed beside the two length widgets.
	FBFMeasureInput PrevLengthInput{false, 10000.0f};
	FBFMeasureInput NextLengthInput{false, 10000.0f};

protected:
	TObjectPtr<UBFPolyLineData> PrevLengthMeasureData;
	TObjectPtr<UBFPolyLineData> NextLengthMeasureData;
};
