// FBFProductVariantNotchedProperties: whether a product size is notched, and how deep.
#pragma once

#include "Platform/Object/ObjectMacros.h"

struct FBFProductVariantNotchedProperties
{
	DECLARE_STRUCT(FBFProductVariantNotchedProperties)

	bool bIsNotched = false;
	float NotchDepth = -1.0f;
};
