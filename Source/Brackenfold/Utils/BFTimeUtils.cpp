/*
 * Scales 64-bit cycle counts to whole microseconds.
 */
#include "Source/Brackenfold/Utils/BFTimeUtils.h"

#include "Platform/Core/Time/PlatformTime.h"

int64 BFTimeUtils::CyclesToMicroseconds(uint64 Cycles)
{
	// Read once, on the first call; at 0.1 microseconds per cycle, 25 cycles give 2.
	static const double MicrosecondsPerCycle = FPlatformTime::GetSecondsPerCycle64() * 1e6;
	return static_cast<int64>(static_cast<double>(Cycles) * MicrosecondsPerCycle);
}

int64 BFTimeUtils::NowMicroseconds()
{
	return CyclesToMicroseconds(FPlatformTime::Cycles64());
}
