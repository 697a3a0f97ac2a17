/*
 * Clears the two buffered input sets only; flags, faces and CurrentInputIndex stay.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFKeyplanAnalysisData.h"

void FBFKeyplanAnalysisData::ResetData()
{
	for (const std::shared_ptr<FBFKeyplanInputSet>& InputSet : InputSets)
	{
		InputSet->Reset();
	}
}
