/*
 * Keeps the display modes in one process-wide list that is replaced whole and handed out by copy.
 */
#include "Platform/Framework/Engine/ScreenResolution.h"

namespace
{
	FScreenResolutionArray& Reported()
	{
		static FScreenResolutionArray Resolutions;
		return Resolutions;
	}
} // namespace

bool RHIGetAvailableResolutions(FScreenResolutionArray& OutResolutions, bool bIgnoreRefreshRate)
{
	OutResolutions = Reported();
	if (bIgnoreRefreshRate)
	{
		for (FScreenResolutionRHI& Resolution : OutResolutions)
		{
			// Changes the copy only; modes that differed just in rate remain as equal entries.
			Resolution.RefreshRate = 0;
		}
	}
	return !OutResolutions.empty();
}

void RHISetAvailableResolutions(FScreenResolutionArray Resolutions)
{
	Reported() = std::move(Resolutions);
}
