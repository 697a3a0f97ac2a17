#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFCalculateSpacesStage.h"

#include "Platform/Tasks/ParallelFor.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFSpacesAnalysisData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFKeyplanUtils.h"

#include <cstddef>
#include <utility>
#include <vector>

bool FBFCalculateSpacesStage::Execute(UBFBaseDataObject*)
{
	if (!Data->bTopologyChanged)
	{
		return true;
	}
	Data->CalculatedSpaces.Empty();
	// Each space reads only the plan, so they are worked out in parallel and added in region order.
	const std::vector<std::vector<FBFPlanarEdgeLoop>>& Regions = Data->Regions;
	std::vector<FBFCalculatedSpace> Spaces(Regions.size());
	ParallelFor("ParallelFor Task", static_cast<int32>(Regions.size()), 256, [&](int32 Index) {
		FBFCalculatedSpace& Space = Spaces[static_cast<std::size_t>(Index)];
		for (const FBFPlanarEdgeLoop& Loop : Regions[static_cast<std::size_t>(Index)])
		{
			Space.Perimeters.push_back(BFKeyplanUtils::GetEdgeLoopNodeIds(Loop, Data->HalfEdges));
		}
		Space.Calculate(*Data);
	});
	Data->CalculatedSpaces.Reserve(static_cast<int32>(Spaces.size()));
	for (FBFCalculatedSpace& Space : Spaces)
	{
		Data->CalculatedSpaces.Add(std::move(Space));
	}
	return true;
}
