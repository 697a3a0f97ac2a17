// IBFKeyPlanEffectingTool: marks the tools whose edits change key plans (move, mirror, rotate,
// scale, stamp). While such a tool is in use, the tool base has the focused key plan's spaces and
// deck-regions pipelines treat the key plan as being edited.
#pragma once

#include "Platform/Object/Interface.h"

class UBFKeyPlanEffectingTool : public UInterface
{
	DECLARE_CLASS(UBFKeyPlanEffectingTool, UInterface)
};

class IBFKeyPlanEffectingTool
{
	DECLARE_INTERFACE(IBFKeyPlanEffectingTool, UBFKeyPlanEffectingTool)
};
