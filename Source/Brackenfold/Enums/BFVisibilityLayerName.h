// EBFVisibilityLayerName: the visibility layers.
#pragma once

#include "Source/Brackenfold/Enums/BFReflectedEnum.h"

// Layers are ordinals, not bits: Site is 7 here, while its polyline attribute is bit 27. Going
// from one to the other takes a table, not a cast or a shift.
#define BF_ENUM_EBFVisibilityLayerName(X) \
	X(Undefined, 0) \
	X(Program, 1) \
	X(StructuralSkeleton, 2) \
	X(StructuralSlab, 3) \
	X(StructuralConnection, 4) \
	X(NonstructuralHorizontalAssemblyElements, 5) \
	X(Envelope, 6) \
	X(Site, 7) \
	X(Grid, 8) \
	X(Guides, 9) \
	X(Dimensions, 10) \
	X(Problems, 11) \
	X(StructuralWalls, 12) \
	X(NonstructuralWallFinishes, 13) \
	X(ImageUnderlays, 14) \
	X(FacadeWalls, 15) \
	X(Count, 16)

BF_DECLARE_REFLECTED_ENUM(EBFVisibilityLayerName, uint8, BF_ENUM_EBFVisibilityLayerName)
