// UBFPerimeterDrawingTool: draws the outline of a perimeter mass, with a widget measuring the
// closing segment from the cursor back to the first node.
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
	void StartDrawingAt(const FVector2D& Point) override { AddStartNodes(Point); }
	// A click on the drawn object's first node, with at least four nodes, backs out.
	void SetEndPoint() override;
	// The closing widget from the third node on, then the base widgets.
	void UpdateMeasureWidgets(const FVector2D& Point) override;

	// Shows a value only: nothing typed into it is taken.
	TObjectPtr<UBFPolyLineData> NextLengthMeasureData;
};
