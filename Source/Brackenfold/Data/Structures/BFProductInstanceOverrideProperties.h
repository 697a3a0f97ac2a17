// FBFProductInstanceOverrideProperties: what the user overrode on one product instance; a zero
// variant and a notch depth of -1 override nothing.
#pragma once

#include "Platform/Core/Guid.h"
#include "Platform/Object/ObjectMacros.h"

struct FBFProductInstanceOverrideProperties
{
	DECLARE_STRUCT(FBFProductInstanceOverrideProperties)

	FGuid VariantId;
	float NotchDepth = -1.0f;
};
