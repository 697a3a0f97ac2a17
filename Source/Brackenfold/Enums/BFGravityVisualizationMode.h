// EBFGravityVisualizationMode: what the gravity view shows.
#pragma once

#include "Source/Brackenfold/Enums/BFReflectedEnum.h"

// Modes run without gaps from 0 to 5, so Count (6) can size a table indexed by mode.
#define BF_ENUM_EBFGravityVisualizationMode(X) \
	X(None, 0) \
	X(ElementStatus, 1) \
	X(ElementLoads, 2) \
	X(TributaryAreas, 3) \
	X(TakeDownGraph, 4) \
	X(ElementConnectivity, 5) \
	X(Count, 6)

BF_DECLARE_REFLECTED_ENUM(EBFGravityVisualizationMode, uint8, BF_ENUM_EBFGravityVisualizationMode)
