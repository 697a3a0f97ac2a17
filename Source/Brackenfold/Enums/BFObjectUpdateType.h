// EBFObjectUpdateType: what an object update message does.
#pragma once

#include "Source/Brackenfold/Enums/BFReflectedEnum.h"

#define BF_ENUM_EBFObjectUpdateType(X) \
	X(Add, 0) \
	X(Remove, 1) \
	X(Update, 2)

BF_DECLARE_REFLECTED_ENUM(EBFObjectUpdateType, uint8, BF_ENUM_EBFObjectUpdateType)
