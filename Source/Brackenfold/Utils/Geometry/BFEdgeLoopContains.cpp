/*
 * Passes both loops to BFPolygonBoolean with the graph of the current input set, so the answer
 * depends on which set is current.
 */
#include "Source/Brackenfold/Utils/Geometry/BFEdgeLoopContains.h"

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFKeyplanAnalysisData.h"
#include "Source/Brackenfold/Utils/Geometry/PlanarGraph/BFPlanarLoopUtils.h"

namespace BFKeyplanUtils
{
bool EdgeLoopContains(const FBFPlanarEdgeLoop& Outer, const FBFPlanarEdgeLoop& Inner, const FBFKeyplanAnalysisData& Data)
{
	return BFPolygonBoolean::AllVerticesInsideLoop(Outer, Inner, Data.GetCurrentInputSet().Graph);
}
}
