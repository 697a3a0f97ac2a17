// EBFProjectAssetType: the kinds of assets a project holds.
#pragma once

#include "Source/Brackenfold/Enums/BFReflectedEnum.h"

#define BF_ENUM_EBFProjectAssetType(X) \
	X(Mesh, 0) \
	X(Image, 1) \
	X(Other, 2)

BF_DECLARE_REFLECTED_ENUM(EBFProjectAssetType, uint8, BF_ENUM_EBFProjectAssetType)
