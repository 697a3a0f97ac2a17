/*
 * Builds a calculator over the pipeline data for each execution and runs it once, so the stage
 * itself holds no results.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFVerticalOffsetStage.h"

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/StructuralProductProcessors/BFBuildingStructuralInstanceVerticalOffsetCalculator.h"

bool FBFVerticalOffsetStage::Execute(UBFBaseDataObject*)
{
	FBFBuildingStructuralInstanceVerticalOffsetCalculator(*Data).Run();
	return true;
}
