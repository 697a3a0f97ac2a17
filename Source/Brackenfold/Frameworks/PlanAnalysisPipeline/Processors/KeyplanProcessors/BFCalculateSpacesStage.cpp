#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFCalculateSpacesStage.h"

#include "Platform/Tasks/ParallelFor.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFSpacesAnalysisData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFKeyplanUtils.h"
#include "Source/Brackenfold/Utils/Analysis/BFAnalysisHashes.h"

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
	// Each space reads only the plan, so the perimeters and their hashes are worked out in parallel
	// and added in region order. The spaces are then calculated in parallel where the set keeps
	// them: built aside, a space's copy and its move would double the memory written per run.
	const std::vector<std::vector<FBFPlanarEdgeLoop>>& Regions = Data->Regions;
	std::vector<std::vector<std::vector<FGuid>>> Perimeters(Regions.size());
	std::vector<uint32> Hashes(Regions.size());
	ParallelFor("ParallelFor Task", static_cast<int32>(Regions.size()), 256, [&](int32 Index) {
		const std::vector<FBFPlanarEdgeLoop>& Loops = Regions[static_cast<std::size_t>(Index)];
		std::vector<std::vector<FGuid>>& Ids = Perimeters[static_cast<std::size_t>(Index)];
		Ids.reserve(Loops.size());
		for (const FBFPlanarEdgeLoop& Loop : Loops)
		{
			Ids.push_back(BFKeyplanUtils::GetEdgeLoopNodeIds(Loop, Data->HalfEdges));
		}
		Hashes[static_cast<std::size_t>(Index)] = BF::BuildingAnalysis::HashSpaceLoops(Ids);
	});
	// Reserved, the set moves no space while they are added, so each stays where it was added.
	Data->CalculatedSpaces.Reserve(static_cast<int32>(Regions.size()));
	for (std::size_t Index = 0; Index < Regions.size(); ++Index)
	{
		FBFCalculatedSpace Space;
		Space.Perimeters = std::move(Perimeters[Index]);
		Data->CalculatedSpaces.EmplaceByHash(Hashes[Index], Space, nullptr, std::move(Space));
	}
	std::vector<FBFCalculatedSpace*> Spaces;
	Spaces.reserve(static_cast<std::size_t>(Data->CalculatedSpaces.Num()));
	for (FBFCalculatedSpace& Space : Data->CalculatedSpaces)
	{
		Spaces.push_back(&Space);
	}
	ParallelFor("ParallelFor Task", static_cast<int32>(Spaces.size()), 256,
		[&](int32 Index) { Spaces[static_cast<std::size_t>(Index)]->Calculate(*Data); });
	return true;
}
