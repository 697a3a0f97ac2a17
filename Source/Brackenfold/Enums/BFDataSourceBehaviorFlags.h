// EBFDataSourceBehaviorFlags: a bit set: how a property choice behaves.
#pragma once

#include "Source/Brackenfold/Enums/BFReflectedEnum.h"

#define BF_ENUM_EBFDataSourceBehaviorFlags(X) \
	X(None, 0) \
	X(HasMetadata, 1) \
	X(SetOnceAndDuplicateAcross, 2)

BF_DECLARE_REFLECTED_ENUM(EBFDataSourceBehaviorFlags, uint8, BF_ENUM_EBFDataSourceBehaviorFlags)
ENUM_CLASS_FLAGS(EBFDataSourceBehaviorFlags)
