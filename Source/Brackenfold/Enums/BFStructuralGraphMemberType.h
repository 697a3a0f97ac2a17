// EBFStructuralGraphMemberType: the members of the structural graph.
#pragma once

#include "Source/Brackenfold/Enums/BFReflectedEnum.h"

#define BF_ENUM_EBFStructuralGraphMemberType(X) \
	X(ProductInstance, 0) \
	X(SpaceTypeArea, 1) \
	X(RoofArea, 2) \
	X(Count, 3)

BF_DECLARE_REFLECTED_ENUM(EBFStructuralGraphMemberType, uint8, BF_ENUM_EBFStructuralGraphMemberType)
