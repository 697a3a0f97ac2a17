// FBFPropertySource: one object handed to the property panel's tables: the object, where it came
// from (0 the selection, 1 the focus, 2 a request) and its source key (the hash of its selection
// key, 0 for the focus, -1 for a request).
#pragma once

#include "Platform/Core/CoreTypes.h"

class IBFHasProperties;

struct FBFPropertySource
{
	IBFHasProperties* Object = nullptr;
	uint8 Source = 0;
	int32 SourceKey = 0;
};
