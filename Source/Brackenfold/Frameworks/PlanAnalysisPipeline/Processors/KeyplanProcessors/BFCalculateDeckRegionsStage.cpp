#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFCalculateDeckRegionsStage.h"

#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/DataBlock/BFDeckRegionsAnalysisData.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFKeyplanUtils.h"
#include "Source/Brackenfold/Frameworks/PlanAnalysisPipeline/Processors/KeyplanProcessors/BFSeedMatcher.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"
#include "Source/BrackenfoldFeatureFlags/BrackenfoldFeatureFlagsModule.h"

namespace
{
	// Corners whose triangle with their neighbours is smaller than this go when simplifying.
	constexpr float SimplifyCornerArea = 1e-4f;
}

bool FBFCalculateDeckRegionsStage::Execute(UBFBaseDataObject*)
{
	Data->CalculatedDeckRegions.Empty();
	const FBFPlanarGraph& Graph = Data->GetCurrentInputSet().Graph;

	std::vector<std::vector<std::vector<FVector2D>>> SeedLoops;
	SeedLoops.reserve(Data->DeckRegionSeeds.size());
	for (const FBFCalculatedDeckRegion& Seed : Data->DeckRegionSeeds)
	{
		SeedLoops.push_back(Seed.EdgeLoops);
	}
	const FBFSeedMatcher Matcher(std::move(SeedLoops), /*bInEqualOutlineFirst=*/true, &SeedAnswers);
	const bool bSimplify = FBrackenfoldFeatureFlagsModule::IsFeatureEnabled(EBFFeatureFlags::SimplifyDeckRegions);

	for (const std::vector<FBFPlanarEdgeLoop>& Region : Data->Regions)
	{
		std::vector<std::vector<FVector2D>> Loops;
		for (const FBFPlanarEdgeLoop& Loop : Region)
		{
			std::vector<FVector2D>& Points = Loops.emplace_back();
			for (const FGuid& NodeId : BFKeyplanUtils::GetEdgeLoopNodeIds(Loop, Data->HalfEdges))
			{
				Points.push_back(Graph.GetPoint(NodeId));
			}
		}
		if (bSimplify)
		{
			Loops = FBFPolygon2D(FBFSeedMatcher::MakePolygon(Loops), SimplifyCornerArea).ToPointArrays();
		}

		FBFCalculatedDeckRegion Calculated;
		Calculated.EdgeLoops = std::move(Loops);
		if (const std::optional<int32> Best = Matcher.FindBestSeed(Calculated.EdgeLoops))
		{
			const FBFCalculatedDeckRegion& Seed = Data->DeckRegionSeeds[static_cast<std::size_t>(*Best)];
			Calculated.Id = Seed.Id;
			Calculated.PanelizationDirection = Seed.PanelizationDirection;
			Calculated.Assembly = Seed.Assembly;
		}
		Data->CalculatedDeckRegions.FindOrAdd(Calculated.Id).push_back(std::move(Calculated));
	}

	for (auto& [Id, Records] : Data->CalculatedDeckRegions)
	{
		for (FBFCalculatedDeckRegion& Record : Records)
		{
			const FBFPolygon2D Polygon = FBFSeedMatcher::MakePolygon(Record.EdgeLoops);
			Record.CalculatedLabelLocation = BFUtils2D::FindLabelPoint(FBFPolygonView(Polygon));
		}
	}
	return true;
}
