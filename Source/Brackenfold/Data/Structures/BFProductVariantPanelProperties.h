// FBFProductVariantPanelProperties: the blank a panel is cut from and the gap left at its edges.
#pragma once

#include "Platform/Core/Math/Vector2D.h"
#include "Platform/Object/ObjectMacros.h"

struct FBFProductVariantPanelProperties
{
	DECLARE_STRUCT(FBFProductVariantPanelProperties)

	FVector2D PanelBlankSize = FVector2D(0.0, 0.0);
	float EdgeGap = 0.0f;
};
