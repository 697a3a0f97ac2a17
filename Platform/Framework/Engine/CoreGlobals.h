// Frame-wide globals of the engine loop.
#pragma once

#include "Platform/Core/CoreTypes.h"

// Counts the frames the engine loop has started; 0 before the first.
extern uint64 GFrameCounter;
