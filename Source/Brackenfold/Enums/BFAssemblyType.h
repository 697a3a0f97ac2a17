// EBFAssemblyType: the kinds of product assemblies.
#pragma once

#include "Source/Brackenfold/Enums/BFReflectedEnum.h"

#define BF_ENUM_EBFAssemblyType(X) \
	X(FrameAssembly, 0) \
	X(DeckAssembly, 1) \
	X(WallAssembly, 2) \
	X(Count, 3)

BF_DECLARE_REFLECTED_ENUM(EBFAssemblyType, uint8, BF_ENUM_EBFAssemblyType)
