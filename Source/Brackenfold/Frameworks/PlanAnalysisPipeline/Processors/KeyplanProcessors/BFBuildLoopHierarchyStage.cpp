/*
 * Rebuilds the face tree when the topology changed, clearing the root's old children first;
 * otherwise the last tree stays.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFBuildLoopHierarchyStage.h"

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFKeyplanAnalysisData.h"

bool FBFBuildLoopHierarchyStage::Execute(UBFBaseDataObject*)
{
	if (!Data->bTopologyChanged)
	{
		return true;
	}
	Data->ComponentTree->Children.clear();
	BFKeyplanUtils::BuildFaceTree(*Data);
	return true;
}
