/*
 * Runs the area computation on the run data's BayChanges and returns true without setting
 * bAborted.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFStructuralBayAreasStage.h"

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFStructuralFramesAnalysisData.h"

bool FBFStructuralBayAreasStage::Execute(UBFBaseDataObject*)
{
	Data->BayChanges.ComputeOutlineAreas();
	return true;
}
