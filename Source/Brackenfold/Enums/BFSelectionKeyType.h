// EBFSelectionKeyType: the kind of thing a selection key names.
#pragma once

#include "Source/Brackenfold/Enums/BFReflectedEnum.h"

#define BF_ENUM_EBFSelectionKeyType(X) \
	X(Point, 0) \
	X(DeckFace, 1) \
	X(LineSegmentTop, 2) \
	X(RoofFace, 3) \
	X(WallFace, 4) \
	X(LineSegment, 5) \
	X(Object, 6) \
	X(Edge, 7) \
	X(SpaceFace, 8) \
	X(ProductSingle, 9) \
	X(ProductDouble, 10) \
	X(Unknown, 11)

BF_DECLARE_REFLECTED_ENUM(EBFSelectionKeyType, int32, BF_ENUM_EBFSelectionKeyType)
