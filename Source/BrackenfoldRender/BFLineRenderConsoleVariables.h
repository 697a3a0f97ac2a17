// The render module's console variables: the multisampling of the line layer, for every view.
#pragma once

#include "Platform/Core/Misc/ConsoleVariables.h"

namespace BFLineRenderConsoleVariables
{
	// "bf.Line.OrthographicMSAASampleCount", default 8.
	extern TAutoConsoleVariable<int32> CVarLineMSAASampleCount;
	// "bf.Line.OrthographicMSAAResolveFilterWidth", default 1.
	extern TAutoConsoleVariable<int32> CVarLineMSAAResolveFilterWidth;
} // namespace BFLineRenderConsoleVariables
