// UBFCommonRenderGlobals: drawing switches shared by every data-visualisation actor.
#pragma once

#include "Platform/Core/Math/LinearColor.h"
#include "Platform/Object/Object.h"

struct FBFTheme;

class UBFCommonRenderGlobals : public UObject
{
	DECLARE_CLASS(UBFCommonRenderGlobals, UObject)

public:
	// Whatever lies outside the focus is drawn faded.
	bool bUseIsolationFocus = false;

	// The theme's fade colour while isolation is on, else transparent black.
	FLinearColor GetIsolatedFadeColor(const FBFTheme& Theme) const;
};
