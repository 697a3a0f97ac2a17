#include "Platform/Framework/Engine/EngineClock.h"

#include "Platform/Core/Time/PlatformTime.h"

#include <chrono>
#include <thread>

double FRealEngineClock::GetSeconds() const
{
	return FPlatformTime::Seconds();
}

void FRealEngineClock::WaitUntil(double Seconds)
{
	const double Remaining = Seconds - GetSeconds();
	if (Remaining > 0.0)
	{
		std::this_thread::sleep_for(std::chrono::duration<double>(Remaining));
	}
}
