// UBFJoinTool: joins two polylines at their ends.
#pragma once

#include "Source/Brackenfold/Tools/BFTool.h"

class UBFJoinTool : public UBFTool
{
	DECLARE_CLASS(UBFJoinTool, UBFTool)

public:
	// Shows the tool as "Join".
	void StartUsingTool(const FBFCursorContext& Context) override;
};
