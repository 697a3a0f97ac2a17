/*
 * Defines the two settings that the line pass reads when it has lines to draw; nothing here limits
 * them to the values listed in the help text.
 */
#include "Source/BrackenfoldRender/BFLineRenderConsoleVariables.h"

namespace BFLineRenderConsoleVariables
{
	TAutoConsoleVariable<int32> CVarLineMSAASampleCount("bf.Line.OrthographicMSAASampleCount", 8,
		"Specify orthographic line MSAA count: 2, 4, 8", ECVF_RenderThreadSafe | ECVF_Scalability);
	TAutoConsoleVariable<int32> CVarLineMSAAResolveFilterWidth("bf.Line.OrthographicMSAAResolveFilterWidth", 1,
		"Specify orthographic line MSAA resolve width: 0, 1, 2, 3", ECVF_RenderThreadSafe | ECVF_Scalability);
} // namespace BFLineRenderConsoleVariables
