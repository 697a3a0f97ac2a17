#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFInheritSpaceTypesStage.h"

#include "Platform/Tasks/ParallelFor.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFSpacesAnalysisData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFSeedMatcher.h"

bool FBFInheritSpaceTypesStage::Execute(UBFBaseDataObject*)
{
	std::vector<std::vector<std::vector<FVector2D>>> SeedLoops;
	SeedLoops.reserve(Data->SpaceSeeds.size());
	for (const FBFSpaceSeed& Seed : Data->SpaceSeeds)
	{
		std::vector<std::vector<FVector2D>>& Loops = SeedLoops.emplace_back();
		for (const FBFEdgeLoop& Loop : Seed.EdgeLoops)
		{
			Loops.push_back(Loop.Points);
		}
	}
	const FBFSeedMatcher Matcher(std::move(SeedLoops), /*bInEqualOutlineFirst=*/false, &SeedAnswers);
	if (Data->SpaceSeeds.empty())
	{
		// No space has a seed to take a type from, and answers over no seeds are not worth keeping.
		return true;
	}
	// Each outline reads only its space and the plan, so they are made in parallel.
	std::vector<const FBFCalculatedSpace*> Spaces;
	Spaces.reserve(static_cast<std::size_t>(Data->CalculatedSpaces.Num()));
	for (const FBFCalculatedSpace& Space : Data->CalculatedSpaces)
	{
		Spaces.push_back(&Space);
	}
	std::vector<std::vector<std::vector<FVector2D>>> Outlines(Spaces.size());
	ParallelFor("ParallelFor Task", static_cast<int32>(Spaces.size()), 256, [&](int32 Index) {
		Outlines[static_cast<std::size_t>(Index)] = Spaces[static_cast<std::size_t>(Index)]->GetEdgeLoopPoints(*Data);
	});
	const std::vector<std::optional<int32>> Best = Matcher.FindBestSeeds(Outlines);
	std::size_t Index = 0;
	for (FBFCalculatedSpace& Space : Data->CalculatedSpaces)
	{
		if (const std::optional<int32>& Seed = Best[Index++])
		{
			Space.SpaceTypeKey = Data->SpaceSeeds[static_cast<std::size_t>(*Seed)].SpaceTypeKey;
		}
	}
	return true;
}
