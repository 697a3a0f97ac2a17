// EBFDebugDrawMode: developer visualisations. Default repeats Disabled.
#pragma once

#include "Source/Brackenfold/Enums/BFReflectedEnum.h"

// Disabled is declared before Default, so turning 0 into text by the first match gives Disabled,
// while both names still lead to 0.
#define BF_ENUM_EBFDebugDrawMode(X) \
	X(Disabled, 0) \
	X(BooleanDebug, 1) \
	X(TributaryArea, 2) \
	X(TributaryAreaRaw, 3) \
	X(TakedownGraph, 4) \
	X(LiveLoads, 5) \
	X(ArbitraryPolygons, 6) \
	X(PanelizationErrors, 7) \
	X(WallJoints, 8) \
	X(Default, 0)

BF_DECLARE_REFLECTED_ENUM(EBFDebugDrawMode, uint8, BF_ENUM_EBFDebugDrawMode)
