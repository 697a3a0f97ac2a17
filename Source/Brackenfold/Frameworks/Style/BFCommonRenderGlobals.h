// UBFCommonRenderGlobals: drawing switches shared by every data-visualisation actor.
#pragma once

#include "Platform/Object/Object.h"

class UBFCommonRenderGlobals : public UObject
{
	DECLARE_CLASS(UBFCommonRenderGlobals, UObject)

public:
	// Whatever lies outside the focus is drawn faded.
	bool bUseIsolationFocus = false;
};
