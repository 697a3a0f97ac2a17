#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFInheritSpaceTypesStage.h"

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
	std::vector<std::vector<std::vector<FVector2D>>> Outlines;
	Outlines.reserve(static_cast<std::size_t>(Data->CalculatedSpaces.Num()));
	for (const FBFCalculatedSpace& Space : Data->CalculatedSpaces)
	{
		Outlines.push_back(Space.GetEdgeLoopPoints(*Data));
	}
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
