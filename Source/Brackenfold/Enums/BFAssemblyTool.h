// EBFAssemblyTool: the tool an assembly is drawn with.
#pragma once

#include "Source/Brackenfold/Enums/BFReflectedEnum.h"

#define BF_ENUM_EBFAssemblyTool(X) \
	X(Undefined, 0) \
	X(Stamp, 1) \
	X(Polyline, 2) \
	X(Rayline, 3) \
	X(Corridor, 4) \
	X(Count, 5)

BF_DECLARE_REFLECTED_ENUM(EBFAssemblyTool, uint8, BF_ENUM_EBFAssemblyTool)
