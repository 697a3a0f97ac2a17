// The display modes the rendering interface reports, refresh rates included. A headless run has
// no display and reports none unless told otherwise.
#pragma once

#include "Platform/Core/CoreTypes.h"

#include <vector>

struct FScreenResolutionRHI
{
	uint32 Width = 0;
	uint32 Height = 0;
	uint32 RefreshRate = 0;
};

using FScreenResolutionArray = std::vector<FScreenResolutionRHI>;

// False when there are no modes to report.
bool RHIGetAvailableResolutions(FScreenResolutionArray& OutResolutions, bool bIgnoreRefreshRate);
// Replaces the reported modes (a display's, or a test's).
void RHISetAvailableResolutions(FScreenResolutionArray Resolutions);
