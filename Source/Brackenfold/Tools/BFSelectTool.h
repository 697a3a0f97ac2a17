// UBFSelectTool: the workspace's resting tool, which hovers, selects and starts drags and marquees.
// The workspace states tell it from the other tools: a tool state is running while another tool is
// active.
#pragma once

#include "Source/Brackenfold/Tools/BFTool.h"

class UBFSelectTool : public UBFTool
{
	DECLARE_CLASS(UBFSelectTool, UBFTool)
};
