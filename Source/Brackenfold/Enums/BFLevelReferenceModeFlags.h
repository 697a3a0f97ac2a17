// EBFLevelReferenceModeFlags: a bit set: which levels beside the focused one are shown for reference.
#pragma once

#include "Source/Brackenfold/Enums/BFReflectedEnum.h"

#define BF_ENUM_EBFLevelReferenceModeFlags(X) \
	X(None, 0) \
	X(LevelAboveFocused, 1) \
	X(LevelBelowFocused, 2) \
	X(All, 3)

BF_DECLARE_REFLECTED_ENUM(EBFLevelReferenceModeFlags, uint8, BF_ENUM_EBFLevelReferenceModeFlags)
ENUM_CLASS_FLAGS(EBFLevelReferenceModeFlags)
