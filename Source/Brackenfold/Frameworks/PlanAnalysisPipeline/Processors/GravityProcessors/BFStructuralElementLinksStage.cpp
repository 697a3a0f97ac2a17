/*
 * Fills the element graph from the linked nodes of the nexus, handing over the report's error list
 * as it does.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/GravityProcessors/BFStructuralElementLinksStage.h"

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFGravityPipelineData.h"

bool FBFStructuralElementLinksStage::Execute(UBFBaseDataObject*)
{
	Data->ElementGraph.AddLinksOfNodes(Data->Nexus.Nodes, &Data->Report.Errors);
	return true;
}
