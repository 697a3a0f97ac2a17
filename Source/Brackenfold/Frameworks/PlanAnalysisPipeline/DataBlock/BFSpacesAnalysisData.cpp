/*
 * Empties what a spaces run gathers and builds, base data first; bSeedsFrozen is not touched here.
 */
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFSpacesAnalysisData.h"

void FBFSpacesAnalysisData::ResetData()
{
	FBFKeyplanAnalysisData::ResetData();
	HalfEdges.Reset();
	TracedLoops.Reset();
	ComponentTree->Children.clear();
	LoopComponents.Reset();
	Regions.clear();
	SpaceSeeds.clear();
	CalculatedSpaces.Empty();
	SpacesToCreate.clear();
	SpacesToRemove.clear();
}
