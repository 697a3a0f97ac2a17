#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFBuildLoopHierarchyStage.h"

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFKeyplanAnalysisData.h"

bool FBFBuildLoopHierarchyStage::Execute(UBFBaseDataObject*)
{
	if (!Data->bTopologyChanged)
	{
		return true;
	}
	Data->ComponentTree->Children.clear();
	for (const FBFLoopComponent& Component : Data->LoopComponents.Components)
	{
		BFKeyplanUtils::InsertFace(*Data, Component);
	}
	return true;
}
