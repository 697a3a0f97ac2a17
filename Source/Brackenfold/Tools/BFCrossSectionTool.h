// UBFCrossSectionTool: shows a vertical cut through the model.
#pragma once

#include "Source/Brackenfold/Tools/BFTool.h"

class UBFCrossSectionTool : public UBFTool
{
	DECLARE_CLASS(UBFCrossSectionTool, UBFTool)

public:
	// Shows the tool as "Cross Section".
	void StartUsingTool(const FBFCursorContext& Context) override;
};
