// BFTimeUtils: a microsecond clock for timing, safe on any thread.
#pragma once

#include "Platform/Core/CoreTypes.h"

namespace BFTimeUtils
{
// Microseconds of the processor's monotonic counter, the whole 64-bit count: it does not wrap.
int64 NowMicroseconds();
// Microseconds of a count of the counter's cycles, truncated towards zero.
int64 CyclesToMicroseconds(uint64 Cycles);
}
