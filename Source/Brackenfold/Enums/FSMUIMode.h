// EFSMUIMode: how a UI state treats the page when it becomes active.
#pragma once

#include "Source/Brackenfold/Enums/BFReflectedEnum.h"

#define BF_ENUM_EFSMUIMode(X) \
	X(NoChange, 0) \
	X(ReplaceIfDifferent, 1) \
	X(Clear, 2)

BF_DECLARE_REFLECTED_ENUM(EFSMUIMode, uint8, BF_ENUM_EFSMUIMode)
