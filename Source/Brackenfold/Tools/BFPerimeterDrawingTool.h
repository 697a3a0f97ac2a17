// UBFPerimeterDrawingTool: draws perimeter masses, with a widget for the closing segment.
#pragma once

#include "Platform/Object/Pointers/ObjectPtr.h"
#include "Source/Brackenfold/Tools/BFBaseDrawingTool.h"

#include <vector>

class UBFPolyLineData;

class UBFPerimeterDrawingTool : public UBFBaseDrawingTool
{
	DECLARE_CLASS(UBFPerimeterDrawingTool, UBFBaseDrawingTool)

public:
	std::vector<EBFVisibilityLayerName> GetEditableLayers() const override
	{
		return {EBFVisibilityLayerName::Program, EBFVisibilityLayerName::Envelope};
	}

protected:
	TObjectPtr<UBFPolyLineData> NextLengthMeasureData;
};
