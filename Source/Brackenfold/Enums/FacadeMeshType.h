// EFacadeMeshType: the pieces of a facade.
#pragma once

#include "Source/Brackenfold/Enums/BFReflectedEnum.h"

#define BF_ENUM_EFacadeMeshType(X) \
	X(Wall, 0) \
	X(InnerCorner, 1) \
	X(OuterCorner, 2) \
	X(Count, 3)

BF_DECLARE_REFLECTED_ENUM(EFacadeMeshType, uint8, BF_ENUM_EFacadeMeshType)
