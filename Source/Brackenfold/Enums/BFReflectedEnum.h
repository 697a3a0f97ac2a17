// How the module's enumerations are written: each header holds one list of its enumerators,
//
//   #define BF_ENUM_EBFCameraMode(X) X(Perspective, 0) X(Plan, 1) X(Parallel, 2) X(Max, 2)
//   BF_DECLARE_REFLECTED_ENUM(EBFCameraMode, uint8, BF_ENUM_EBFCameraMode)
//
// and the same list, expanded again in BFEnums.cpp, registers every enumerator in declaration order,
// markers (Count, Max) and aliases included.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Misc/EnumClassFlags.h"
#include "Platform/Object/ObjectMacros.h"

#define BF_DECLARE_ENUMERATOR(EnumeratorName, EnumeratorValue) EnumeratorName = EnumeratorValue,

#define BF_DECLARE_REFLECTED_ENUM(Type, Underlying, List) \
	enum class Type : Underlying \
	{ \
		List(BF_DECLARE_ENUMERATOR) \
	}; \
	DECLARE_ENUM(Type)
