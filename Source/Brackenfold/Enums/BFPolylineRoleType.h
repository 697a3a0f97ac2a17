// EBFPolylineRoleType: the role a polyline plays.
#pragma once

#include "Source/Brackenfold/Enums/BFReflectedEnum.h"

// Roles are consecutive numbers, not bits, so they cannot be combined. The measures are not
// adjacent: length and angle are 7 and 8, depth-width is 11.
#define BF_ENUM_EBFPolylineRoleType(X) \
	X(None, 0) \
	X(Bay, 1) \
	X(DeckPartition, 2) \
	X(DeckBoundary, 3) \
	X(Space, 4) \
	X(Facade, 5) \
	X(Guide, 6) \
	X(LengthMeasure, 7) \
	X(AngleMeasure, 8) \
	X(Core, 9) \
	X(Site, 10) \
	X(DepthWidthMeasure, 11) \
	X(Count, 12)

BF_DECLARE_REFLECTED_ENUM(EBFPolylineRoleType, uint8, BF_ENUM_EBFPolylineRoleType)
