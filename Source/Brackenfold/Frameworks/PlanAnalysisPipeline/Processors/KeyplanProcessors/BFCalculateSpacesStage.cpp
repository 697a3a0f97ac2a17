#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFCalculateSpacesStage.h"

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFSpacesAnalysisData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFKeyplanUtils.h"

bool FBFCalculateSpacesStage::Execute(UBFBaseDataObject*)
{
	if (!Data->bTopologyChanged)
	{
		return true;
	}
	Data->CalculatedSpaces.Empty();
	for (const std::vector<FBFPlanarEdgeLoop>& Region : Data->Regions)
	{
		FBFCalculatedSpace Space;
		for (const FBFPlanarEdgeLoop& Loop : Region)
		{
			Space.Perimeters.push_back(BFKeyplanUtils::GetEdgeLoopNodeIds(Loop, Data->HalfEdges));
		}
		Space.Calculate(*Data);
		Data->CalculatedSpaces.Add(std::move(Space));
	}
	return true;
}
