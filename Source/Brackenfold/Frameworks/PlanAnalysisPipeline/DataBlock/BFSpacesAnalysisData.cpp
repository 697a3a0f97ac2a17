#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFSpacesAnalysisData.h"

void FBFSpacesAnalysisData::ResetData()
{
	FBFKeyplanAnalysisData::ResetData();
	HalfEdges.Reset();
	TracedLoops.Reset();
	LoopComponents.Reset();
	ComponentTree->Children.clear();
	Regions.clear();
	SpaceSeeds.clear();
	CalculatedSpaces.Empty();
	SpacesToCreate.clear();
	SpacesToRemove.clear();
}
