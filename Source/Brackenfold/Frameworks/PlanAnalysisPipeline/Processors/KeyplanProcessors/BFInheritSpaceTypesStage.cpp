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
	for (FBFCalculatedSpace& Space : Data->CalculatedSpaces)
	{
		if (const std::optional<int32> Best = Matcher.FindBestSeed(Space.GetEdgeLoopPoints(*Data)))
		{
			Space.SpaceTypeKey = Data->SpaceSeeds[static_cast<std::size_t>(*Best)].SpaceTypeKey;
		}
	}
	return true;
}
